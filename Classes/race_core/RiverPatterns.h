#pragma once

// The hand-made layouts of obstacles, gates, items and coins.

#include <array>
#include <string_view>
#include <vector>

/// Rows of cells, one character each; a point is an empty cell.
using PatternGrid = std::vector<std::string_view>;

/// Rows of the five lanes, the one nearest to the boat first.
using SpawnPattern = PatternGrid;
inline constexpr char kObstacleCell = 'x';
inline constexpr char kGateCell = 'G'; ///< The gate spans this lane and the next.
inline constexpr char kItemCell = '?';

/// A race meets them in order, and then the last one again and again.
extern const std::array<SpawnPattern, 64> kSpawnPatterns;

/// A line of coins in one lane, from one row to another.
struct CoinRun {
    int lane;
    int firstRow;
    int lastRow;
};

inline constexpr int kCoinRows = 17;
extern const std::array<std::vector<CoinRun>, 7> kCoinPatterns;

/// The pictures of the bonus phase, eight columns wide and top row first: `o` is a coin, `g` a green gem and
/// `p` a purple one.
extern const std::array<PatternGrid, 17> kBonusPatterns;

/// Calls `visit(row, column, cell)` for each cell that is not empty, row by row.
template <class Visitor>
void forEachCell(const PatternGrid& grid, Visitor visit) {
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int column = 0; column < std::ssize(grid[row]); ++column) {
            if (grid[row][column] != '.')
                visit(row, column, grid[row][column]);
        }
    }
}
