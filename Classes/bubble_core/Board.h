#pragma once

// The board as data, and those of its rules that need no node.

#include "core/Geometry.h"

#include <array>
#include <vector>

inline constexpr int kGridRows = 60; ///< Row 0 is the lowest.
inline constexpr int kGridColumns = 8;
inline constexpr int kAnimals = 6;
inline constexpr float kBubbleRadius = 27.5f;

/// What a cell can hold, as level files number it.
enum Flag : int {
    kNoFlag = -1,
    kBird,
    kDolphin,
    kDuck,
    kCrocodile,
    kRabbit,
    kPig,
    kPoisonBall,
    kBomb,
    kSwirl,
    kShell,
    kIce,
    kCobweb,
    kFrozenBall,
    kCrackedIce,
    kCeiling = 18, ///< Fills the row above a level's top row; never in a file.
};

constexpr bool isAnimal(int flag) {
    return flag >= 0 && flag < kAnimals;
}

/// A place in the grid. Odd rows lie half a cell further right than even ones.
struct Cell {
    int row = -1;
    int col = -1;

    bool isInGrid() const { return row >= 0 && row < kGridRows && col >= 0 && col < kGridColumns; }
    bool isAt(Cell other) const { return row == other.row && col == other.col; }
};

/// A cell with its content.
struct tagBubble : Cell {
    std::vector<int> flags = {}; ///< The kind, then what covers it. Empty for an empty cell.
    int poisonCount = 0;         ///< How often this place has been poisoned, whatever it held.
    bool locked = false;         ///< Frozen: it links a group but does not leave with it.

    bool isEmpty() const { return flags.empty(); }
    int kind() const { return isEmpty() ? kNoFlag : flags.front(); }
    int cover() const { return isEmpty() ? kNoFlag : flags.back(); }
};

// The records of the special cells.

struct tagPoisonBall : Cell {};

struct tagBomb : Cell {
    bool armed = false;
    int countdown = 9; ///< In snaps.
};

struct tagSwirl : Cell {
    bool full = false; ///< No neighbour is free.
};

struct tagCobWeb : Cell {
    bool active = false;  ///< A snap has woken it.
    bool playing = false; ///< Its spider is out.
};

struct tagFrozen : Cell {
    enum class State { Spent, Fresh };

    bool active = false;        ///< A snap has woken it.
    State state = State::Fresh; ///< It freezes its neighbours only once.
};

/// One poisoning of a cell.
struct tagPoisonTimer : Cell {
    int damage = 0; ///< Points taken at each tick.
};

/// A value for each cell.
template <class T>
class Grid {
public:
    T& operator[](Cell cell) { return m_values[cell.row][cell.col]; }
    const T& operator[](Cell cell) const { return m_values[cell.row][cell.col]; }

private:
    std::array<std::array<T, kGridColumns>, kGridRows> m_values{};
};

/// What every cell holds.
class Board : public Grid<tagBubble> {
public:
    Board();

    /// Copies of the occupied cells of these rows, lowest row first and from the left.
    std::vector<tagBubble> occupied(int firstRow, int lastRow) const;

    /// The lowest row that holds anything; `kGridRows` on an empty board.
    int lowestRow() const;

    /// The neighbours in snap order that are free or occupied. Neither reaches above `topRow`.
    std::vector<Cell> freeNeighbours(Cell cell, int topRow) const;
    std::vector<Cell> occupiedNeighbours(Cell cell, int topRow) const;

    /// The unlocked cells among `start` and all of kind `animal` that are connected to it.
    std::vector<tagBubble> group(Cell start, int animal) const;

    /// The occupied cells up to `topRow` that no chain connects to that row.
    std::vector<tagBubble> cutOff(int topRow) const;
};

/// The cells of these rows, lowest row first and from the left.
std::vector<Cell> cellsOfRows(int firstRow, int lastRow);

/// The neighbours inside the grid, in snap order: left, outer above, above, right, outer below, below. The
/// outer ones lie to the left of an even row's cell and to the right of an odd row's.
std::vector<Cell> neighbours(Cell cell);

/// Where a cell's centre lies once the board has moved up by `offsetY`.
engine::Vec2 cellCenter(Cell cell, float offsetY);

/// What an animal earns that lands at `x`: 0 between the baskets, and more while certain props are held.
int basketPoints(float x, int combo);

/// The first of `records` that lies at `cell`; null when there is none.
template <class Record>
Record* recordAt(std::vector<Record>& records, Cell cell) {
    const auto found = std::ranges::find_if(records, [&](Cell record) { return record.isAt(cell); });
    return found != records.end() ? &*found : nullptr;
}

/// Erases the record at `cell`, and tells whether there was one.
template <class Record>
bool eraseRecord(std::vector<Record>& records, Cell cell) {
    return std::erase_if(records, [&](Cell record) { return record.isAt(cell); }) > 0;
}
