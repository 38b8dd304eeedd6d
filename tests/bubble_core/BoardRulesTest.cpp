/*
 * Checks the rules of the board without a running game: where cells lie and which ones touch, how
 * groups and cut-off bubbles are found, and what a basket pays.
 */
#include "Board.h"
#include "UserData.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

std::vector<std::pair<int, int>> places(const std::vector<Cell>& cells) {
    std::vector<std::pair<int, int>> found;
    for (const auto [row, col] : cells)
        found.emplace_back(row, col);
    return found;
}

TEST(BoardRules, CellsLieOnAStaggeredGrid) {
    EXPECT_EQ(cellCenter({0, 7}, 0), engine::Vec2(455, 627.5));
    EXPECT_EQ(cellCenter({1, 0}, -100).x, 87);
    EXPECT_NEAR(cellCenter({1, 0}, -100).y, 577.01, 0.001);
    // At the left edge of an even row three neighbours remain of six. Odd rows are shifted to the
    // right, so {3, 3} touches columns 3 and 4 above and below.
    EXPECT_THAT(places(neighbours({2, 0})), ElementsAre(Pair(3, 0), Pair(2, 1), Pair(1, 0)));
    EXPECT_THAT(places(neighbours({3, 3})),
                ElementsAre(Pair(3, 2), Pair(4, 4), Pair(4, 3), Pair(3, 4), Pair(2, 4), Pair(2, 3)));
}

TEST(BoardRules, AWindingChainIsFoundWhole) {
    // From the top right corner it runs left, down, right, down and left again.
    Board board;
    for (const Cell cell : cellsOfRows(0, 6)) {
        // Rows 0, 2 and 4 are full; one cell each in rows 1, 3, 5 and 6 joins them, at the right
        // except in row 3. That makes 3 * 8 + 4 = 28 cells.
        const bool isBend = cell.col == (cell.row == 3 ? 0 : 7);
        if ((cell.row % 2 == 0 && cell.row < 6) || isBend)
            board[cell].flags = {kDuck, kShell};
    }
    EXPECT_THAT(board.group({6, 7}, kDuck), SizeIs(board.occupied(0, 6).size()));
    EXPECT_THAT(board.cutOff(6), IsEmpty());

    board[{3, 0}].locked = true;
    EXPECT_THAT(board.group({6, 7}, kDuck), SizeIs(27)) << "a locked cell links but stays";
    // Without this link, rows 0 to 2 lose their hold: 8 + 1 + 8 = 17.
    board[{3, 0}].flags.clear();
    EXPECT_THAT(board.cutOff(6), SizeIs(17));
}

TEST(BoardRules, BasketsPayByComboAndHeldProps) {
    struct Landing {
        float x;
        int combo, eliminateProps, recoveryProps, points;
    };
    // A basket pays 100 for each step of the combo, and a combo of 0 pays like 1. A held recovery
    // prop lifts 300 to 330. Between baskets, at 110, props change nothing, and 467 is still
    // inside where 468 is not.
    const Landing landings[] = {{150, 3, 0, 0, 300}, {150, 3, 1, 1, 750}, {150, 3, 0, 1, 330},
                                {110, 3, 1, 1, 0},   {14, 0, 0, 0, 100},  {467, 1, 0, 0, 100},
                                {468, 1, 0, 0, 0}};
    for (const Landing& landing : landings) {
        g_iProp_YSheet = landing.eliminateProps;
        g_iProp_WSheet = landing.recoveryProps;
        EXPECT_EQ(basketPoints(landing.x, landing.combo), landing.points) << landing.x;
    }
}

} // namespace
