/*
 * Puts a table of five cells into the running scene and drives it with simulated touches and time,
 * then checks cell positions, scroll offsets, taps and refresh requests. The fixture is both data
 * source and delegate: the table asks it for the cell count and the cells, and reports taps and
 * refreshes back to it. The tests read what those callbacks recorded.
 */
#include "Player.h"
#include "RefreshTableView.h"
#include "TempDirectory.h"
#include "scene/Director.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Five cells of 100 x 50, tagged with their index, behind a window of 200 x 120 at (100, 500).
class TableTest : public testing::Test, private RefreshTableViewDataSource, private RefreshTableViewDelegate {
protected:
    RefreshTableView* addTable(TableView::Direction_Type direction,
                               TableView::Action_Type action = TableView::Action_None) {
        // Clears away the table of an earlier call, so a pointer from that call should not be used
        // afterwards.
        Director::shared().runningScene()->removeAllChildren();
        auto* table = RefreshTableView::create(this, {200, 120}, direction, action, 0.5f, 1);
        table->m_delegate = this;
        table->setTouchEnabled(true);
        return Director::shared().runningScene()->addChildAt(table, {100, 500});
    }

    TempDirectory data;
    // Declared after `data`, since members are initialised in order and this one needs the
    // directory's path.
    Player player{{.dataDirectory = data.path(), .size = Size(1000, 480)}};
    std::vector<Sprite*> cells;
    std::vector<int> tapped;
    int refreshes = 0;

private:
    Size cellSizeForTable(RefreshTableView*) override { return {100, 50}; }
    // Being asked for the count empties the record, so after the table has been filled cells[i] is
    // the cell with index i.
    int numberOfCellsInTableView(RefreshTableView*) override { return cells.clear(), 5; }
    void startRefresh(RefreshTableView*) override { ++refreshes; }
    void tableCellTouched(RefreshTableView*, Sprite* cell) override {
        // A tap that hits no cell arrives as null and is recorded as -1.
        tapped.push_back(cell ? cell->tag() : -1);
    }

    Sprite* tableCellAtIndex(RefreshTableView*, unsigned index) override {
        cells.emplace_back(Sprite::plain({100, 50}, kWhite, 255))->setTag(static_cast<int>(index));
        return cells.back();
    }
};

} // namespace

TEST_F(TableTest, CellsSlideInFromTheirSides) {
    // Rest positions are cell centres. In a column of 5 x 50 = 250 the second cell from the top
    // rests at 250 - 75 = 175; in a row it rests at 100 + 50 = 150. With action value 7 the cell
    // is at the origin both times.
    const std::tuple<TableView::Direction_Type, TableView::Action_Type, Vec2, Vec2> secondCell[] = {
        {TableView::Direction_Vertical, TableView::Action_Alternate, {-50, 175}, {50, 175}},
        {TableView::Direction_Vertical, TableView::Action_Slide, {-75, 175}, {50, 175}},
        {TableView::Direction_Horizontal, TableView::Action_Alternate, {150, -25}, {150, 25}},
        {TableView::Direction_Horizontal, TableView::Action_Slide, {150, 87.5f}, {150, 25}},
        {TableView::Direction_Vertical, TableView::Action_Type{7}, {}, {}},
    };
    for (const auto& [direction, action, start, rest] : secondCell) {
        addTable(direction, action);
        EXPECT_EQ(cells[1]->position(), start);
        player.wait(0.5f);
        EXPECT_EQ(cells[1]->position(), rest);
    }
}

TEST_F(TableTest, DragsEaseBackIntoRangeAndTapsFindTheCellUnderThem) {
    RefreshTableView* column = addTable(TableView::Direction_Vertical);
    // The column's window reaches from y 500 down to 380 and is shown at half scale, so 200 x 120
    // becomes 100 x 60 and 380 becomes 190.
    EXPECT_EQ(column->getViewRect(), Rect(415, 190, 100, 60));
    player.drag({150, 700}, {150, 450});
    EXPECT_EQ(column->contentOffset(), Vec2()) << "begun outside";
    // Pulls much too far; the offset eases back to the limit, content 250 less window 120, which
    // is 130.
    player.drag({150, 400}, {150, 900});
    player.wait(0.3f);
    EXPECT_NEAR(column->contentOffset().y, 130, 0.01);
    player.tap({150, 390});
    player.drag({150, 390}, {150, 391}); // A point is not yet a drag.
    // Inside the window, 200 wide, but to the right of the cells, 100 wide, hence the -1.
    player.tap({250, 390});

    RefreshTableView* row = addTable(TableView::Direction_Horizontal);
    player.drag({290, 520}, {-300, 520});
    player.wait(0.3f);
    EXPECT_NEAR(row->contentOffset().x, -300, 0.01);
    // The row is scrolled by 500 - 200 = 300, so a point 10 into the window is at 310 in the
    // content, in cell 3.
    player.tap({110, 520});
    EXPECT_EQ(tapped, (std::vector{4, 4, -1, 3}));
}

TEST_F(TableTest, AnArmedPullAsksForOneRefreshWhetherReleasedOrCancelled) {
    RefreshTableView* table = addTable(TableView::Direction_Vertical);
    player.run();
    // Taken after a frame has run, as the baseline for the count once the refresh is finished.
    const int objects = Object::liveCount();

    player.drag({150, 490}, {150, -500}, 20);
    EXPECT_EQ(table->contentOffset(), Vec2(0, -800));
    EXPECT_EQ(table->indicator()->color(), (Color{255, 255, 0}));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(table->isTouchEnabled());

    table->finishedRefresh();
    player.run();
    EXPECT_EQ(Object::liveCount(), objects) << "the old container has gone";

    player.down({150, 490});
    // Two moves far down and then a cancelled touch still add just one refresh, from 1 to 2.
    player.move({150, -400});
    player.move({150, -410});
    Director::shared().input().touchCancelled(0);
    player.wait(0.3f);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(table->contentOffset(), Vec2());
}
