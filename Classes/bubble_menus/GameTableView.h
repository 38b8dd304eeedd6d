/*
 * Ties the general table to a data source typed for this class, and passes taps on to an optional
 * delegate. The cells are laid out during construction, so the data source must be able to answer
 * before the table is created. It must also stay alive as long as the table may lay itself out
 * again.
 */
#pragma once

#include "TableView.h"

class GameTableView;

using GameTableViewDataSource = TableDataSource<GameTableView>;

class GameTableViewDelegate {
public:
    virtual ~GameTableViewDelegate() = default;

    /// `cell` is null for a tap on the window beside all cells.
    virtual void tableCellTouched(GameTableView* table, engine::Sprite* cell) = 0;
};

/// The plain table. It owns neither its data source nor its delegate.
class GameTableView : public TableView {
public:
    GameTableView(GameTableViewDataSource* dataSource, engine::Size viewSize, Direction_Type direction,
                  Action_Type action, float duration, int tag)
        : TableView(viewSize, direction, action, duration, tag), m_dataSource(dataSource) {
        // Called here and not left to the base constructor, where this override would not yet be
        // in effect and m_dataSource not yet set.
        _updateCellPositions();
    }

    static GameTableView* create(GameTableViewDataSource* dataSource, engine::Size viewSize,
                                 Direction_Type direction, Action_Type action, float duration, int tag) {
        return engine::make<GameTableView>(dataSource, viewSize, direction, action, duration, tag);
    }

    static GameTableView* create(GameTableViewDataSource* dataSource, engine::Size viewSize, int tag) {
        return create(dataSource, viewSize, Direction_Vertical, Action_None, 0, tag);
    }

    void setDelegate(GameTableViewDelegate* delegate) { m_delegate = delegate; }

private:
    void _updateCellPositions() final { layOut(*m_dataSource, this); }

    void cellTapped(engine::Sprite* cell) override {
        if (m_delegate)
            m_delegate->tableCellTouched(this, cell);
    }

    GameTableViewDataSource* m_dataSource;
    // While this is null, taps are dropped.
    GameTableViewDelegate* m_delegate = nullptr;
};
