/*
 * Adds pull-to-refresh to the table. Dragging past a threshold arms the refresh and pins the list
 * there; letting go disarms it and calls the delegate's `startRefresh`. The delegate answers with
 * `finishedRefresh`, which rebuilds the cells and enables touch again. With no delegate, the table
 * finishes the refresh by itself.
 */
#include "RefreshTableView.h"

using namespace engine;

namespace {

constexpr float kRefreshPull = 800;
constexpr Color kWaiting{255, 0, 0};
constexpr Color kArmed{255, 255, 0};

} // namespace

RefreshTableView::RefreshTableView(RefreshTableViewDataSource* dataSource, Size viewSize,
                                   Direction_Type direction, Action_Type action, float duration, int tag)
    : TableView(viewSize, direction, action, duration, tag), m_dataSource(dataSource) {
    // Called here because the base constructor runs before `m_dataSource` is set and cannot reach
    // this override. The data source must therefore be able to answer during construction.
    _updateCellPositions();
}

RefreshTableView* RefreshTableView::create(RefreshTableViewDataSource* dataSource, Size viewSize,
                                           Direction_Type direction, Action_Type action, float duration,
                                           int tag) {
    return make<RefreshTableView>(dataSource, viewSize, direction, action, duration, tag);
}

RefreshTableView* RefreshTableView::create(RefreshTableViewDataSource* dataSource, Size viewSize, int tag) {
    return create(dataSource, viewSize, Direction_Vertical, Action_None, 0, tag);
}

void RefreshTableView::finishedRefresh() {
    reStore();
    setTouchEnabled(true);
}

void RefreshTableView::setbig(Size size) {
    setViewSize(size);
    setContentOffsetInDuration({100, 100}, 1.0f);
}

void RefreshTableView::_updateCellPositions() {
    layOut(*m_dataSource, this);
    // Comes after the layout, as it reads the container and the cell size. Vertically the marker
    // stands on the container's top edge; horizontally its right edge touches the container's
    // left.
    m_indicator = m_container->addChildAt(Sprite::plain(m_cellSize, kWaiting, 0),
                                          {0, isVertical() ? m_container->size().height : 0});
    m_indicator->setAnchor({isVertical() ? 0 : 1, 0});
}

void RefreshTableView::cellTapped(Sprite* cell) {
    if (m_delegate)
        m_delegate->tableCellTouched(this, cell);
}

void RefreshTableView::drag(Vec2 step) {
    // The pull is tested before the step is applied, so the step that crosses 800 still moves the
    // list normally and the next one arms. Pinning at exactly 800 keeps this test false, so the
    // refresh stays armed even if the finger moves back.
    if ((isVertical() ? -contentOffset().y : contentOffset().x) < kRefreshPull) {
        TableView::drag(step);
        return;
    }
    m_touchState = TouchState::Armed;
    m_container->setPosition(isVertical() ? Vec2(0, -kRefreshPull) : Vec2(kRefreshPull, 0));
    readytoRefresh();
}

void RefreshTableView::onTouchEnded(const Touch& touch) {
    if (!disarm(touch)) {
        TableView::onTouchEnded(touch);
        return;
    }
    // Off first: a delegate that has its data at hand switches touch on again before it returns.
    setTouchEnabled(false);
    refreshTableData();
}

// A cancelled touch counts as a release, so an armed refresh still happens. Unlike in
// `onTouchEnded`, touch stays enabled and the list is sent back into range here.
void RefreshTableView::onTouchCancelled(const Touch& touch) {
    if (!disarm(touch)) {
        TableView::onTouchEnded(touch);
        return;
    }
    refreshTableData();
    returnIntoRange();
}

void RefreshTableView::readytoRefresh() {
    m_indicator->setColor(kArmed);
}

// Without a delegate nobody else would call `finishedRefresh`, and touch would stay off after a
// release.
void RefreshTableView::refreshTableData() {
    if (m_delegate)
        m_delegate->startRefresh(this);
    else
        finishedRefresh();
}

// Other fingers leave the armed state alone and go to the base class. The state is reset before
// the delegate is called.
bool RefreshTableView::disarm(const Touch& touch) {
    if (touch.id != 0 || m_touchState != TouchState::Armed)
        return false;
    m_touchState = TouchState::Idle;
    return true;
}
