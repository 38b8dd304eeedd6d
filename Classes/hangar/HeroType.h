#pragma once

#include "Boats.h"
#include "WalletScreen.h"

#include <array>

class Shezhe;

/// The hangar's first screen, where boats are compared, bought and selected.
class HeroType : public WalletScreen {
public:
    static inline int heroType = 0; ///< The selected boat. Not saved.

    /// By boat: attack, health, defence, speed and steering.
    static inline int dps[kBoatCount][5] = {{2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4},
                                            {5, 5, 5, 5, 5}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}};

    static HeroType* create() { return engine::makeInitialized<HeroType>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

    /// Cuts to the item shop with the picture caches emptied. The screen offers no button for it.
    static void exitchu1();

private:
    template <class T>
    using PerBoat = std::array<T*, kBoatCount>;

    // Layout.
    void addList();
    void addBoatPicture(int boat, float y);
    void addStatBars(int boat, float y);
    void addName(int boat, float y);
    void addGrade(int boat, float y);
    void addCover(int boat, float y);
    void addLock(int boat, float y);
    void addPriceTag(int boat, float y);
    void addPanelFrame(int boat, float y);
    void addButtons();
    void addPageDots();
    void addMessageBoard();
    engine::MenuItem* makeModifyButton();
    static engine::MenuItem* makeBuyButton(engine::Callback handler);

    // Selecting and buying.
    void step();
    void refreshPanel(int boat);
    void selectAt(engine::Vec2 point);

    /// Where a tap selects a boat: on its lock, which spans the panel and keeps its place when hidden.
    engine::Rect kuangRect(int boat) const { return lockPictures[boat]->boundingBox(); }

    void callbackBuyCar(engine::Node* button) { buy(button->tag()); }
    void buy(int boat);
    void callbackfanhui(); ///< The message board's close button.
    void hideMessage();

    // Leaving.
    void callbackPlayer(); ///< Next: the item shop.
    void callbackShop();   ///< Modify: the upgrades.
    void backCallback() override;

    // Tutorial: buy the first boat, then modify it.
    void callbackBuy0();
    void callbackBuy1();
    void callbackBuyCar0();
    void callbackBuy2();

    Shezhe* m_list = nullptr;
    engine::Node* listContent = nullptr;
    PerBoat<engine::Sprite> boatPictures{};
    std::array<std::array<engine::Sprite*, kStatBarCount>, kBoatCount> statBars{};
    PerBoat<engine::Sprite> panelCovers{};
    PerBoat<engine::Sprite> lockPictures{};
    PerBoat<engine::Sprite> currencyIcons{};
    PerBoat<engine::BitmapLabel> priceLabels{};
    PerBoat<engine::MenuItem> boatBuyButtons{};
    engine::Sprite* selectionMarker = nullptr;
    engine::Sprite* rippleSprite = nullptr;
    engine::Sprite* lockSprite = nullptr; ///< Marks a selected boat that is not owned.

    engine::Sprite* messageBoard = nullptr;
    engine::MenuItem* closeButton = nullptr;
    int messageCountdown = 0; ///< Frames until the board goes by itself.

    engine::MenuItem* modifyButton = nullptr;

    static constexpr int kLightTag = 99;
    static constexpr int kScanTag = 100;
    static constexpr engine::Vec2 kModifyPosition{469, 42};
};
