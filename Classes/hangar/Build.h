#pragma once

#include "Boats.h"
#include "WalletScreen.h"

#include <array>

/// The hangar's second screen, where the selected boat's weapon, defence, speed and steering are upgraded.
/// Its left half shows either the list of these four attributes or the details of one.
class Build : public WalletScreen {
public:
    static constexpr int kAttributeCount = 4;
    static constexpr int kTopLevel = 5;

    /// The levels bought, by boat and attribute. The record has room for a fifth attribute.
    static inline int isBuyZhuanbei[kBoatCount][5] = {};

    static Build* create() { return engine::makeInitialized<Build>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    using Pips = std::array<engine::Sprite*, kTopLevel>;

    // Layout.
    void addWater();
    void addBoat();
    void addListView();
    void addDetailView();
    void addNameBoard();
    void addStatBars();
    void addButtons();
    void addPlusOnes();
    static Pips addPips(engine::Node* view, engine::Vec2 first);
    static engine::MenuItem* makeSelectButton(engine::Callback handler);
    static engine::MenuItem* makeOneKeyButton(engine::Callback handler);
    static engine::MenuItem* makeUpgradeButton(engine::Callback handler);
    void calljiasu0() { showBoost(true); }
    void calljiasu1() { showBoost(false); }
    void showBoost(bool shown);

    // The two views.
    void callbackBuyCar(engine::Node* selectButton);
    void select(int attribute);
    void showDetails(bool shown);

    /// Brings pips, price, bars and counters up to date.
    void refresh();

    // Upgrading.
    int& level(int attribute) const { return isBuyZhuanbei[heroType][attribute]; }
    bool isFullyUpgraded() const;

    /// False when the attribute is at the top or the coins do not suffice. Does not save.
    bool buyLevel(int attribute);
    void buyZhuangbei(); ///< The upgrade button.
    void callbackShop(); ///< The one-key button.
    void upgradeAll();
    void launchUpgradePlusOne();
    void launchRowPlusOne(int attribute);

    // Leaving.
    void callbackPlayer(); ///< Next: the item shop.
    void backCallback() override;

    // Tutorial: one-key, select the weapon, upgrade it, next.
    void callbackBuy0();
    void callbackBuy1();
    void callbackShop0();
    void callbackBuy2();
    void callbackBuyCar0();
    void callbackBuy3();
    void buyZhuangbei1();
    void callbackBuy4();
    void finishStep(void (Build::*nextStep)());

    int heroType = 0; ///< The boat being upgraded.
    int selectedAttribute = 0;

    std::array<engine::Sprite*, 4> boostSprites{};
    std::array<engine::Sprite*, kStatBarCount> statBars{};

    engine::Node* m_listView = nullptr;
    std::array<Pips, kAttributeCount> rowPips{};
    std::array<engine::Sprite*, kAttributeCount> rowPlusOnes{};
    std::array<engine::MenuItem*, kAttributeCount> selectButtons{};

    engine::Sprite* detailBoard = nullptr; ///< Visible exactly while the details show.
    Pips detailPips{};
    engine::Sprite* attributePicture = nullptr;
    engine::Sprite* attributeFrame = nullptr;
    engine::Sprite* priceCoinIcon = nullptr;
    engine::Sprite* upgradeEffect = nullptr;
    engine::Sprite* upgradePlusOne = nullptr;
    engine::Label* descriptionLabel = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::MenuItem* upgradeButton = nullptr;

    engine::MenuItem* oneKeyButton = nullptr;

    static constexpr float kRowPitch = 150;
};
