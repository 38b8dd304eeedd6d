#pragma once

#include "GameTableView.h"
#include "ui/MenuItem.h"

class Number;

/// The screen that a store lies on, as its child.
enum class LayerType { StorySelection, LevelSelection, Board };

/// The page that a store opens on.
enum class EnterType { Props = 1 };

/// Covers its owner and trades coins for the props of "data/GameProps.xml".
class StoreLayer : public engine::Layer, public GameTableViewDelegate, public GameTableViewDataSource {
public:
    explicit StoreLayer(LayerType owner) : m_owner(owner) {}

    /// Never null: without its table of props the store is empty, and only its owner can close it.
    static StoreLayer* create(LayerType owner, EnterType page);

    /// True while it tells the player that the coins do not suffice.
    bool isBoxOpen() const;

    /// Saves what was bought, hands control back to the owner and removes the store.
    void finishedAction();

private:
    struct Offer {
        std::string background; ///< The frame that shows the prop.
        std::string price;      ///< In coins; also names the frames of its button.
    };

    bool init();
    void refreshCoinLabel();
    void openBox();

    engine::Size cellSizeForTable(GameTableView* table) override;
    engine::Sprite* tableCellAtIndex(GameTableView* table, unsigned index) override;
    int numberOfCellsInTableView(GameTableView*) override { return static_cast<int>(m_offers.size()); }

    /// Only a row's price button buys.
    void tableCellTouched(GameTableView*, engine::Sprite*) override {}

    void menuPayCallback(engine::Node* button);
    void menuBackCallback();
    void menuCloseCallback();

    LayerType m_owner;
    std::vector<Offer> m_offers;
    Number* m_coinLabel = nullptr;
};
