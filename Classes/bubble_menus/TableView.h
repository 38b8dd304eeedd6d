#pragma once

#include "scene/Layer.h"
#include "scene/Sprite.h"

/// Supplies the cells of a `Table`, all of one size.
template <class Table>
class TableDataSource {
public:
    virtual ~TableDataSource() = default;

    virtual engine::Size cellSizeForTable(Table*) { return {}; }

    /// A new cell, which the table adopts. Null leaves a gap.
    virtual engine::Sprite* tableCellAtIndex(Table* table, unsigned index) = 0;
    virtual int numberOfCellsInTableView(Table* table) = 0;
};

/// A column or row of equal cells behind a window. One finger drags it, and on release it eases back into
/// range. All cells exist at once. Its position is the window's top left corner when vertical, else the
/// bottom left. Touch is off until its owner enables it.
class TableView : public engine::Layer {
public:
    enum Direction_Type : int { Direction_Vertical, Direction_Horizontal };

    /// How the cells arrive. With any other value they stay where the data source put them.
    enum Action_Type : int {
        Action_None,
        Action_Alternate, ///< From either side in turn.
        Action_Slide,     ///< From one side, each from further away than the one before.
    };

    void setViewSize(engine::Size size) { setSize(size); }

    /// The window in the surface's pixels.
    engine::Rect getViewRect() const;

    /// Moves the cells by `offset`, in place of any such move that is under way.
    void setContentOffsetInDuration(engine::Vec2 offset, float duration);

    /// How far the cells have been moved from their start.
    engine::Vec2 contentOffset() const { return m_container->position(); }

    /// Asks the data source for all cells anew and shows the list from its start.
    void reStore() { _updateCellPositions(); }

    /// The cell that shows at a point of the world; null when there is none.
    engine::Sprite* getTouchCell(engine::Vec2 point) const;

    std::optional<engine::Rect> clipWindow() const override;

protected:
    enum class TouchState { Idle, Pressed, Dragged, Armed };

    TableView(engine::Size viewSize, Direction_Type direction, Action_Type action, float duration, int tag);

    /// Replaces the container by a new one, with the cells of `source`.
    template <class Table>
    void layOut(TableDataSource<Table>& source, Table* table) {
        const int count = std::max(source.numberOfCellsInTableView(table), 0);
        resetContainer(source.cellSizeForTable(table), count);
        for (int index = 0; index < count; ++index)
            addCell(source.tableCellAtIndex(table, index), index);
    }

    virtual void _updateCellPositions() = 0;
    virtual void cellTapped(engine::Sprite* cell) = 0;

    /// Lets the cells follow the finger by `step`, which lies along the axis.
    virtual void drag(engine::Vec2 step) { m_container->setPosition(m_container->position() + step); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    bool isVertical() const { return m_direction == Direction_Vertical; }
    void returnIntoRange();

    engine::Sprite* m_container = nullptr; ///< Unseen itself; holds the cells and is moved to scroll.
    engine::Size m_cellSize;
    TouchState m_touchState = TouchState::Idle;

private:
    void resetContainer(engine::Size cellSize, int count);
    void addCell(engine::Sprite* cell, int index);
    bool isFollowing(const engine::Touch& touch) const;

    Direction_Type m_direction;
    Action_Type m_action;
    float m_duration; ///< Of the cells' arrival.
    std::vector<engine::Ref<engine::Sprite>> m_cells;
};
