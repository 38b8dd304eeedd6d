/*
 * Answers questions about the grid without touching any node: which cells are filled, which belong
 * together, which have lost their hold, and where a cell lies on screen. Groups and cut-off cells
 * both come from one flood fill over the neighbour lists, differing in the starting cells and in
 * the test for a link. Results are copies, so a caller can change the board while walking through
 * them.
 */
#include "Board.h"

#include "UserData.h"

#include <utility>

namespace {

/// Marks `pending` and every cell that a chain of `linked` cells leads to from there.
template <class Linked>
Grid<bool> flood(std::vector<Cell> pending, Linked linked) {
    // The starting cells are marked without being tested against `linked`, so a group includes its
    // start whatever that cell holds.
    Grid<bool> marked;
    for (const Cell cell : pending)
        marked[cell] = true;
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        for (const Cell next : neighbours(cell)) {
            // A cell is marked as it is queued, not as it is taken out, so it is never queued
            // twice and the loop ends even where links form a ring.
            if (linked(next) && !std::exchange(marked[next], true))
                pending.push_back(next);
        }
    }
    return marked;
}

} // namespace

Board::Board() {
    // Each bubble stores its own coordinates, which lets the copies handed out later be used as
    // cells.
    for (const Cell cell : cellsOfRows(0, kGridRows - 1))
        (*this)[cell] = {cell};
}

std::vector<tagBubble> Board::occupied(int firstRow, int lastRow) const {
    std::vector<tagBubble> found;
    for (const Cell cell : cellsOfRows(firstRow, lastRow)) {
        if (!(*this)[cell].isEmpty())
            found.push_back((*this)[cell]);
    }
    return found;
}

int Board::lowestRow() const {
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < kGridColumns; ++col) {
            if (!(*this)[{row, col}].isEmpty())
                return row;
        }
    }
    return kGridRows;
}

std::vector<Cell> Board::freeNeighbours(Cell cell, int topRow) const {
    auto found = neighbours(cell);
    std::erase_if(found, [&](Cell next) { return next.row > topRow || !(*this)[next].isEmpty(); });
    return found;
}

std::vector<Cell> Board::occupiedNeighbours(Cell cell, int topRow) const {
    auto found = neighbours(cell);
    std::erase_if(found, [&](Cell next) { return next.row > topRow || (*this)[next].isEmpty(); });
    return found;
}

std::vector<tagBubble> Board::group(Cell start, int animal) const {
    // Locked cells are passed through here and dropped below, so a frozen bubble can still join
    // two halves of a group.
    const auto marked = flood({start}, [&](Cell cell) { return (*this)[cell].kind() == animal; });
    std::vector<tagBubble> found;
    for (const Cell cell : cellsOfRows(0, kGridRows - 1)) {
        if (marked[cell] && !(*this)[cell].locked)
            found.push_back((*this)[cell]);
    }
    return found;
}

std::vector<tagBubble> Board::cutOff(int topRow) const {
    const auto top = occupied(topRow, topRow);
    // With an empty top row nothing is marked, and every occupied cell below counts as cut off.
    const auto hanging = flood({top.begin(), top.end()},
                               [&](Cell cell) { return cell.row <= topRow && !(*this)[cell].isEmpty(); });
    auto found = occupied(0, topRow);
    std::erase_if(found, [&](Cell cell) { return hanging[cell]; });
    return found;
}

std::vector<Cell> cellsOfRows(int firstRow, int lastRow) {
    std::vector<Cell> cells;
    for (int row = std::max(firstRow, 0); row <= std::min(lastRow, kGridRows - 1); ++row) {
        for (int col = 0; col < kGridColumns; ++col)
            cells.push_back({row, col});
    }
    return cells;
}

std::vector<Cell> neighbours(Cell cell) {
    const auto [row, col] = cell;
    // For row 2, column 0 this is -1, so the left and both outer neighbours fall outside the grid,
    // leaving row 3 column 0, row 2 column 1 and row 1 column 0.
    const int outer = row % 2 == 0 ? col - 1 : col + 1;
    std::vector<Cell> around{{row, col - 1}, {row + 1, outer}, {row + 1, col},
                             {row, col + 1}, {row - 1, outer}, {row - 1, col}};
    std::erase_if(around, [](Cell next) { return !next.isInGrid(); });
    return around;
}

engine::Vec2 cellCenter(Cell cell, float offsetY) {
    constexpr float kGap = 1.5f;
    const auto row = static_cast<float>(cell.row);
    const auto col = static_cast<float>(cell.col);
    const float shift = cell.row % 2 == 0 ? kBubbleRadius : 2 * kBubbleRadius;
    // Columns are 56.5 apart and rows 49.51: with no offset, row 0 column 0 lies at (59.5, 627.5)
    // and row 1 column 0 at (87, 677.01).
    return {col * 55 + 32 + shift + col * kGap, row * 48.01f + 627.5f + offsetY + row * kGap};
}

int basketPoints(float x, int combo) {
    struct Basket {
        float left, right;
    };
    static constexpr Basket kBaskets[] = {{14, 96}, {124, 192}, {213, 268}, {289, 357}, {385, 467}};
    if (std::ranges::none_of(kBaskets, [x](Basket basket) { return x >= basket.left && x <= basket.right; }))
        return 0;

    // The first prop outranks the second, and a combo below 1 counts as 1: without props, x = 50
    // at combo 3 earns 300.
    const int pointsPerStep = g_iProp_YSheet != 0 ? 250 : g_iProp_WSheet != 0 ? 110 : 100;
    return std::max(combo, 1) * pointsPerStep;
}
