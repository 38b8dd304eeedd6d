/*
 * Moves a content node by drag, glide and spring. A drag sets the position directly, release
 * schedules glide, and glide slows down, stops, or hands over to a timed move when the content is
 * out of range. stopScrolling ends both glide and timed move, so the two do not compete.
 */
#include "ui/ScrollView.h"

#include "actions/Actions.h"

namespace engine {

namespace {

constexpr int kScrollAction = 1;
constexpr float kMovesPerSecond = 60;
constexpr float kGlideDecay = 3; ///< Per second.
constexpr float kRestingSpeed = 30;
constexpr float kSpringTime = 0.2f;

} // namespace

ScrollView::ScrollView(Size viewSize, Node* content, Axis axis) : m_content(content), m_axis(axis) {
    setSize(viewSize);
    content->setAnchor({0, 0});
    addChildAt(content, {0, 0});
    setTouchMode(TouchMode::Targeted);
    setTouchEnabled(true);
}

void ScrollView::setContentOffset(Vec2 offset, float duration) {
    stopScrolling();
    if (duration > 0)
        m_content->run(moveTo(duration, offset), kScrollAction);
    else
        m_content->setPosition(offset);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // While one finger drags, a second is refused, as the move and end handlers do not tell
    // fingers apart.
    if (m_dragging || !isVisible() || !worldBox().contains(touch.location))
        return false;
    stopScrolling();
    // Without this, a tap that does not move would glide on at the previous speed.
    m_velocity = {};
    return m_dragging = true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Vec2 step = along(touch.location - touch.previous);
    m_content->setPosition(contentOffset() + step);
    // Takes one move event per 1/60 s: a last step of 5 gives a speed of 300 per second.
    m_velocity = step * kMovesPerSecond;
}

void ScrollView::onTouchEnded(const Touch&) {
    m_dragging = false;
    schedule(&ScrollView::glide);
}

void ScrollView::stopScrolling() {
    unschedule(&ScrollView::glide);
    m_content->stopActionByTag(kScrollAction);
}

void ScrollView::glide(float seconds) {
    // Range comes before speed, so content beyond its edge springs back at once. setContentOffset
    // also unschedules glide.
    if (correction() != Vec2()) {
        setContentOffset(contentOffset() + correction(), kSpringTime);
    } else if (m_velocity.length() < kRestingSpeed) {
        stopScrolling();
    } else {
        m_content->setPosition(contentOffset() + m_velocity * seconds);
        // The exponential makes the slowing independent of frame length; a speed of 300 drops
        // below 30 after about 0.77 s.
        m_velocity = m_velocity * std::exp(-kGlideDecay * seconds);
    }
}

Vec2 ScrollView::along(Vec2 vector) const {
    return m_axis == Axis::Horizontal ? Vec2(vector.x, 0) : Vec2(0, vector.y);
}

Vec2 ScrollView::correction() const {
    const Vec2 offset = contentOffset();
    // A view of 300 on content of 1000 allows offsets from -700 to 0, so -750 gets a correction of
    // 50. Content smaller than the view is held at 0.
    const Vec2 lowest(std::min(0.0f, size().width - m_content->size().width),
                      std::min(0.0f, size().height - m_content->size().height));
    return along(Vec2(std::clamp(offset.x, lowest.x, 0.0f), std::clamp(offset.y, lowest.y, 0.0f)) - offset);
}

} // namespace engine
