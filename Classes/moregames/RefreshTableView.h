#pragma once

#include "TableView.h"

class RefreshTableView;

using RefreshTableViewDataSource = TableDataSource<RefreshTableView>;

class RefreshTableViewDelegate {
public:
    virtual ~RefreshTableViewDelegate() = default;

    /// `cell` is null for a tap on the window beside all cells.
    virtual void tableCellTouched(RefreshTableView* table, engine::Sprite* cell) = 0;

    /// The player asks for new data. Call the table's `finishedRefresh` once it is there.
    virtual void startRefresh(RefreshTableView* table) = 0;
};

/// A table that asks for a refresh when it is pulled far past its start and let go.
/// It owns neither its data source nor its delegate.
class RefreshTableView : public TableView {
public:
    RefreshTableView(RefreshTableViewDataSource* dataSource, engine::Size viewSize, Direction_Type direction,
                     Action_Type action, float duration, int tag);

    static RefreshTableView* create(RefreshTableViewDataSource* dataSource, engine::Size viewSize,
                                    Direction_Type direction, Action_Type action, float duration, int tag);
    static RefreshTableView* create(RefreshTableViewDataSource* dataSource, engine::Size viewSize, int tag);

    /// Rebuilds the list and takes touches again.
    void finishedRefresh();

    /// Changes the window's size and nudges the cells up and to the right.
    void setbig(engine::Size size);

    /// A cell-sized marker just before the first cell: red, and yellow once the pull is far enough.
    /// It is transparent unless the owner raises its opacity.
    engine::Sprite* indicator() const { return m_indicator; }

    RefreshTableViewDelegate* m_delegate = nullptr;

private:
    void _updateCellPositions() final;
    void cellTapped(engine::Sprite* cell) override;
    void drag(engine::Vec2 step) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    void readytoRefresh();
    void refreshTableData();

    /// True, once, when `touch` is the one that armed the refresh.
    bool disarm(const engine::Touch& touch);

    RefreshTableViewDataSource* m_dataSource;
    engine::Sprite* m_indicator = nullptr;
};
