#pragma once

#include "StoreLayer.h"

class Number;

/// What the story and the level selection share: the sky with its meteors, the coins, and the store.
class SelectionLayer : public engine::Layer {
public:
    /// The store has gone: the screen's own buttons work again, and it shows the coins that are left.
    void storeClosed();

    virtual void refreshCoinLabel();

protected:
    explicit SelectionLayer(LayerType type) : m_type(type) {}

    /// Fills `sky` with the cloud and the meteors, and returns its celestial body for the screen to animate.
    engine::Node* addSky(engine::Node& sky);

    void addCoins(engine::Node& parent);
    engine::MenuItem* shopButton();

    /// Reloads the list of stories, with a log line when that fails.
    static void loadStories();

    /// True while the screen is neither covered nor leaving.
    bool takesChoices() const;

    StoreLayer* store() const { return childByTag<StoreLayer>(kStoreTag); }

    /// Closes the store at once, unless it is showing a box; tells whether it did.
    bool dismissStore();

    /// True while the store, or a box of the screen's own, covers the screen.
    bool isOverlayOpen() const { return m_overlayOpen; }
    virtual void setOverlayOpen(bool open) { m_overlayOpen = open; }

private:
    static constexpr int kStoreTag = 1314;

    void onTransitionFinished() override;
    void menuShopCallback();
    void actionMeteor();
    void actionFinished(engine::Node* meteor) { meteor->removeFromParent(); }

    LayerType m_type;
    bool m_overlayOpen = false;
    engine::Node* m_sky = nullptr;
    Number* m_coinLabel = nullptr;
};
