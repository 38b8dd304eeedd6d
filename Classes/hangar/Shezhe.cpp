/*
 * Scrolls the boat list by moving one content node, whose y is the offset: at 0 the first boat is
 * at the top, and 718 is the furthest resting place. A drag moves the content with the finger,
 * even beyond these ends, and a release glides it back to a panel or an end. The knob is not part
 * of the list, so placeKnob has to move it separately.
 */
#include "Shezhe.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr Rect kWindow(0, 40, 480, 620);
constexpr int kContentTag = 100;
constexpr int kGlideTag = 1;

// At this offset the last panel, at -530 in the content, stands at 188, inside the window that
// begins at 40.
constexpr float kLastOffset = 718;
constexpr int kLastBoatAtTop = 3; ///< Later ones cannot be scrolled up that far.
constexpr int kHalfPitch = Shezhe::kPanelPitch / 2;
constexpr float kTapTravel = 5;
constexpr float kSnapSeconds = 0.2f;

constexpr float kKnobRange = 686; ///< The offset that takes the knob to the bottom.
constexpr float kKnobX = 18;
constexpr float kKnobTop = 350;
constexpr float kKnobTravel = 280;

} // namespace

Shezhe::Shezhe(Node* knob, TapHandler onTap)
    : listContent(addChild(Layer::create(), 0, kContentTag)), huakuais(knob), m_onTap(std::move(onTap)) {}

void Shezhe::scrollTo(int boat) {
    listContent->setY(boat <= kLastBoatAtTop ? boat * kPanelPitch : kLastOffset);
    placeKnob(listContent->y());
}

std::optional<Rect> Shezhe::clipWindow() const {
    return Rect(localToWorld(kWindow.origin()), kWindow.size());
}

void Shezhe::onTouchMoved(const Touch& touch) {
    const float step = touch.location.y - touch.previous.y;
    const float before = listContent->y();
    const float after = before + step;
    if (step < 0)
        placeKnob(after < 0 ? 0 : before);
    else if (step > 0 && after > kKnobRange)
        placeKnob(kKnobRange);
    else if (step > 0 && before > 0)
        placeKnob(before);
    listContent->setY(after);
}

void Shezhe::onTouchEnded(const Touch& touch) {
    const float travel = touch.location.y - touch.start.y;
    // Taking off both positions turns the touch into a point in the content. With the list at {40,
    // 107} and an offset of 210, a tap at {285, 627} becomes {245, 310}, the middle of boat 1's
    // panel.
    if (std::abs(travel) < kTapTravel)
        m_onTap(touch.location - listContent->position() - position());
    snap(travel);
}

void Shezhe::onTouchCancelled(const Touch& touch) {
    snap(touch.location.y - touch.start.y);
}

void Shezhe::snap(float travel) {
    if (travel < 0)
        snapAfterPullingDown();
    else if (travel > 0)
        snapAfterPushingUp();
}

void Shezhe::snapAfterPullingDown() {
    if (listContent->y() < 0) {
        placeKnob(0);
        glideTo(0);
        return;
    }
    snapToPanel(kHalfPitch);
}

void Shezhe::snapAfterPushingUp() {
    if (listContent->y() > kLastOffset) {
        placeKnob(kLastOffset);
        glideTo(kLastOffset);
        return;
    }
    snapToPanel(kHalfPitch - 1);
    if (listContent->y() <= kHalfPitch)
        placeKnob(0);
}

// An exact half goes the way the finger went. At offset 315 the remainder is 105: after a pull
// down the limit is 105 and the list glides to 210, after a push up it is 104 and the list glides
// to 420.
void Shezhe::snapToPanel(int lastRoundedDown) {
    const int remainder = static_cast<int>(listContent->y()) % kPanelPitch;
    glideTo(listContent->y() - remainder + (remainder <= lastRoundedDown ? 0 : kPanelPitch));
}

void Shezhe::glideTo(float offset) {
    // A flick can catch the list in mid-glide, between two panels or beyond either end.
    listContent->stopActionByTag(kGlideTag);
    // Rounding can pass the end: a list pulled down to 740 would round up to 840, and is held at
    // 718.
    const float distance = std::clamp(offset, 0.0f, kLastOffset) - listContent->y();
    listContent->run(moveBy(kSnapSeconds, {0, distance}), kGlideTag);
}

// An offset of 343 puts the knob halfway, at 210; from 686 on it stays at the bottom, at 70.
void Shezhe::placeKnob(float offset) {
    huakuais->setPosition({kKnobX, kKnobTop - std::min(offset, kKnobRange) * kKnobTravel / kKnobRange});
}
