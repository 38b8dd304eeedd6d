#pragma once

#include "Board.h"

#include <bitset>
#include <optional>

class GameLayer;

/// The part of the bubble board that a player can see, as a value on which shots can be tried out.
class SeenBoard {
public:
    explicit SeenBoard(const GameLayer& game);

    bool isEmpty() const { return m_occupied.none(); }

    /// Where shots at these angles, in degrees from the right, would stick; nothing for one that flies out of
    /// sight.
    std::vector<std::optional<Cell>> landings(const std::vector<float>& angles) const;

    /// Sticks `animal` into a free cell and drops what that frees. True when it made a group.
    bool place(int animal, Cell cell);

    /// Roughly how many shots are still needed, with surcharges for what is dangerous.
    float work() const;

    /// What a shot into this cell gains or loses by waking the special cells around it, in shots.
    float sideEffects(Cell cell) const;

    /// True when the cell is free and something there would hold a shot.
    bool canHold(Cell cell) const;

    /// The cells that are occupied on `before` and no longer here.
    std::vector<Cell> freedSince(const SeenBoard& before) const;

private:
    static constexpr int kRows = 16; ///< More than fit between the clouds and the losing line.
    using Cells = std::bitset<kRows * kGridColumns>;

    /// Something that stops a shot, with its centre.
    using Obstacle = std::pair<Cell, engine::Vec2>;

    static Cells rowCells(int row);
    static Cells around(const Cells& cells);

    /// `cells` and all of `through` that is connected to them.
    static Cells flood(Cells cells, const Cells& through);

    Cells only(Cell cell) const;
    std::vector<Cell> listOf(const Cells& cells) const;
    std::optional<Cell> landing(float degrees, const std::vector<Obstacle>& lowestFirst) const;
    std::optional<Cell> snap(Cell touched, engine::Vec2 from) const;

    float m_offsetY = 0;
    int m_topRow = 0;  ///< The highest row in sight. Whatever is in it is taken to hang firmly.
    int m_baseRow = 0; ///< The row of the first bits; even.
    bool m_seesCeiling = false;
    Cells m_top;
    Cells m_occupied;
    Cells m_iced;
    std::array<Cells, kCrackedIce + 1> m_kinds; ///< By flag.
};
