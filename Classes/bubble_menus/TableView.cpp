/*
 * Lays cells out in a container and scrolls by moving that container behind a fixed window. A
 * press inside the window starts as Pressed and turns into Dragged once the finger travels. On
 * release a press that never became a drag reports the cell under it, and returnIntoRange eases
 * the container back. Positions count upwards, so a vertical list hangs from its top edge and
 * scrolls to positive offsets.
 */
#include "TableView.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr int kScrollAction = 1212;
constexpr float kTapTravel = 1;

/// The return into range takes this long, and a second more for every so many whole points.
constexpr float kReturnTime = 0.2f;
constexpr float kVerticalReturnPoints = 1600;
constexpr float kHorizontalReturnPoints = 480;

/// How far to the side cell `index` starts, in cell sizes.
float entryDistance(TableView::Action_Type action, int index, bool vertical) {
    switch (action) {
    case TableView::Action_Alternate: return index % 2 == 0 ? 1 : -1;
    // For Slide, cell 2 starts 1.5 cell sizes away: to the left in a column, above in a row.
    case TableView::Action_Slide: return (0.25f * index + 1) * (vertical ? -1 : 1);
    default: return 0;
    }
}

} // namespace

TableView::TableView(Size viewSize, Direction_Type direction, Action_Type action, float duration, int tag)
    : m_direction(direction), m_action(action), m_duration(duration) {
    setViewSize(viewSize);
    setTag(tag);
}

Rect TableView::getViewRect() const {
    return Director::shared().viewport().toPixels(*clipWindow());
}

std::optional<Rect> TableView::clipWindow() const {
    const Vec2 corner = parent() ? parent()->localToWorld(position()) : position();
    // A vertical table is placed by its top, so the rectangle starts one height lower: a top at
    // 674 and a height of 474 put the bottom at 200.
    return Rect(corner - Vec2(0, isVertical() ? size().height : 0), size());
}

void TableView::setContentOffsetInDuration(Vec2 offset, float duration) {
    // The move is relative, so one still running would add its remainder to the new one.
    m_container->stopActionByTag(kScrollAction);
    m_container->run(moveBy(duration, offset)->eased(ease::sineOut), kScrollAction);
}

Sprite* TableView::getTouchCell(Vec2 point) const {
    const auto cell = std::ranges::find_if(m_cells, [&](Sprite* candidate) {
        // The point is converted into the container's space, which accounts for scrolling and
        // finds a cell where it is now, even during its arrival. The window test then rules out
        // cells scrolled out of view.
        return Rect::around(candidate->position(), m_cellSize).contains(m_container->worldToLocal(point));
    });
    return cell != m_cells.end() && clipWindow()->contains(point) ? cell->get() : nullptr;
}

void TableView::resetContainer(Size cellSize, int count) {
    if (m_container)
        m_container->removeFromParent();
    m_cells.clear();

    m_cellSize = {std::trunc(cellSize.width), std::trunc(cellSize.height)};
    const Size all = isVertical() ? Size(m_cellSize.width, m_cellSize.height * count)
                                  : Size(m_cellSize.width * count, m_cellSize.height);
    m_container = addChild(Sprite::plain(all, kWhite, 0), 1);
    // Pins the first cell's end of the container, so offset 0 shows the start of the list whatever
    // its length.
    m_container->setAnchor({0, isVertical() ? 1 : 0});
}

void TableView::addCell(Sprite* cell, int index) {
    if (!cell)
        return;
    // A null cell has no entry here, so m_cells may be shorter than the count. Places are worked
    // out from the index, which keeps the gap.
    m_cells.emplace_back(m_container->addChild(cell));
    if (m_action < Action_None || m_action > Action_Slide)
        return;

    const auto [width, height] = m_cellSize;
    const float distance = entryDistance(m_action, index, isVertical());
    // A cell that does not move is centred on whole points.
    const Vec2 middle =
        m_action == Action_None ? Vec2(std::trunc(width / 2), std::trunc(height / 2)) : m_cellSize.center();
    // Five rows of 90 make a container 450 high: row 0 rests at 405, row 1 at 315.
    const Vec2 rest = isVertical() ? Vec2(middle.x, m_container->size().height - height * (index + 0.5f))
                                   : Vec2(width * (index + 0.5f), middle.y);
    const Vec2 aside = isVertical() ? Vec2(width * distance, 0) : Vec2(0, height * distance);
    cell->setPosition(rest + aside);
    if (m_action != Action_None)
        cell->run(moveBy(m_duration, -aside)->eased(ease::sineInOut));
}

bool TableView::isFollowing(const Touch& touch) const {
    // Idle and Armed both fail this test, so moves and releases are ignored in those states.
    return touch.id == 0 && (m_touchState == TouchState::Pressed || m_touchState == TouchState::Dragged);
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (touch.id == 0)
        m_touchState = clipWindow()->contains(touch.location) ? TouchState::Pressed : TouchState::Idle;
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    if (!isFollowing(touch))
        return;
    // Nothing here turns Dragged back into Pressed, so a finger that returns to its start does not
    // tap.
    if ((touch.location - touch.start).length() > kTapTravel)
        m_touchState = TouchState::Dragged;
    // Converting both points before subtracting keeps the cells under the finger when the table is
    // scaled.
    const Vec2 step = worldToLocal(touch.location) - worldToLocal(touch.previous);
    drag(isVertical() ? Vec2(0, step.y) : Vec2(step.x, 0));
}

void TableView::onTouchEnded(const Touch& touch) {
    if (!isFollowing(touch))
        return;
    if (m_touchState == TouchState::Pressed)
        cellTapped(getTouchCell(touch.location));
    returnIntoRange();
}

void TableView::returnIntoRange() {
    const Vec2 offset = contentOffset();
    // The floor of 0 handles a list shorter than its window, and std::clamp needs its limits in
    // order.
    const Vec2 surplus(std::max(m_container->size().width - size().width, 0.0f),
                       std::max(m_container->size().height - size().height, 0.0f));
    // With 900 points of rows in a window of 474, the offset may run from 0 to 426, so 500 is
    // corrected by -74.
    const Vec2 correction = isVertical() ? Vec2(0, std::clamp(offset.y, 0.0f, surplus.y) - offset.y)
                                         : Vec2(std::clamp(offset.x, -surplus.x, 0.0f) - offset.x, 0);
    const float pointsPerSecond = isVertical() ? kVerticalReturnPoints : kHorizontalReturnPoints;
    // Truncation adds whole seconds only: 800 points in a column take 0.2 seconds, 1700 take 1.2.
    setContentOffsetInDuration(correction, std::trunc(correction.length() / pointsPerSecond) + kReturnTime);
}
