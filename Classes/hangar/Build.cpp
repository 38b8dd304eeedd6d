/*
 * Runs the upgrade page of the boat heroType, which shows either the list of attributes or the
 * details of one. Both ways of buying, the single upgrade and upgradeAll, go through buyLevel,
 * which takes the payment, raises the level and its statistic and redraws. The callers then save
 * through Shop. Whether detailBoard and m_listView are visible tells which view is open.
 */
#include "Build.h"

#include "AnimationLibrary.h"
#include "BuyGood.h"
#include "Engine.h"
#include "HeroType.h"
#include "Motions.h"
#include "Shop.h"
#include "TutorialGuide.h"
#include "iTools.h"

using namespace engine;

namespace {

enum Attribute { Weapon, Defence, Speed, Steering };

struct AttributeInfo {
    const char* description;
    int statistic; ///< The column of `HeroType::dps` that it raises. Health cannot be upgraded.
};

// Rows follow the Attribute order, while the statistic columns skip health at 1: Speed is row 2
// but raises column 3.
constexpr AttributeInfo kAttributes[Build::kAttributeCount] = {
    {"升级武器，增加攻击力", 0},
    {"增加防御力，等级越高防御力越强", 2},
    {"让赛艇跑得更快", 3},
    {"升级后转向更加灵敏", 4},
};

constexpr float kStatBarWidth = 200;

/// The coins that lead from `level` to the next; 0 at the top.
int upgradePrice(int level) {
    // Level 0 costs 50 coins, level 1 costs 100, level 2 costs 150.
    return level < Build::kTopLevel ? 50 * (level + 1) : 0;
}

std::string detailPicture(int attribute, int boat) {
    switch (attribute) {
    case Weapon: return formatted("wuqi_00%d.png", boat + 1);
    case Speed: return formatted("sudu_00%d.png", boat + 1);
    default: return formatted("xtubiao%d.png", attribute);
    }
}

void lightPips(std::span<Sprite* const> pips, int level) {
    // Level 2 lights pips 0 and 1; level 0 darkens the whole row.
    for (int pip = 0; pip < std::ssize(pips); ++pip)
        pips[pip]->setVisible(pip < level);
}

} // namespace

void Build::callbackBuyCar(Node* selectButton) {
    select(selectButton->tag());
}

void Build::select(int attribute) {
    // Must be set before showDetails, whose refresh reads it for the pips and the price.
    selectedAttribute = attribute;
    attributePicture->setFrame(detailPicture(attribute, heroType));
    descriptionLabel->setText(kAttributes[attribute].description);
    upgradeButton->setEnabled(level(attribute) < kTopLevel);
    showDetails(true);
}

void Build::showDetails(bool shown) {
    setAllVisible({detailBoard, attributePicture, attributeFrame, descriptionLabel, priceCoinIcon, priceLabel,
                   upgradeButton},
                  shown);
    m_listView->setVisible(!shown);
    for (MenuItem* button : selectButtons)
        button->setVisible(!shown);
    // Comes after the visibility changes, because refresh looks at detailBoard to decide on the
    // detail pips.
    refresh();
}

void Build::refresh() {
    for (int row = 0; row < kAttributeCount; ++row)
        lightPips(rowPips[row], level(row));
    // The detail pips are not among the parts that showDetails hides, so level 0 puts them out in
    // the list view.
    lightPips(detailPips, detailBoard->isVisible() ? level(selectedAttribute) : 0);
    priceLabel->setText(std::to_string(upgradePrice(level(selectedAttribute))));
    for (int bar = 0; bar < kStatBarCount; ++bar)
        cutStatBar(statBars[bar], HeroType::dps[heroType][bar], kStatBarWidth);
    refreshWallet();
}

bool Build::isFullyUpgraded() const {
    // The lowest level decides: a single attribute below the top is enough for false.
    return std::ranges::min(std::span(isBuyZhuanbei[heroType]).first<kAttributeCount>()) >= kTopLevel;
}

bool Build::buyLevel(int attribute) {
    // The level is tested first, so that the price of 0 at the top never reaches pay.
    if (level(attribute) >= kTopLevel || !pay({upgradePrice(level(attribute))}))
        return false;
    // The top level completes the row of pips and raises nothing.
    if (++level(attribute) < kTopLevel) {
        int& statistic = HeroType::dps[heroType][kAttributes[attribute].statistic];
        statistic = Shop::raised(statistic);
    }
    refresh();
    return true;
}

void Build::buyZhuangbei() {
    iTools::playClick();
    upgradeEffect->run(animation("huanzhuang"));
    if (buyLevel(selectedAttribute)) {
        launchUpgradePlusOne();
        Shop::saveToRMS_isBuy(0);
    }
    // Repeated after the purchase, since this level may have been the last.
    upgradeButton->setEnabled(level(selectedAttribute) < kTopLevel);
}

void Build::callbackShop() {
    // While a guide is present, the button does nothing.
    if (!m_guide)
        upgradeAll();
}

void Build::upgradeAll() {
    iTools::playClick();
    // Buys at most one level of each attribute per press. One that fails does not end the loop, so
    // a cheaper one further on may still succeed.
    for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
        if (buyLevel(attribute) && m_listView->isVisible())
            launchRowPlusOne(attribute);
    }
    oneKeyButton->setEnabled(!isFullyUpgraded());
    if (detailBoard->isVisible()) {
        upgradeEffect->run(animation("huanzhuang"));
        launchUpgradePlusOne();
    }
    Shop::saveToRMS_isBuy(0);
}

void Build::launchUpgradePlusOne() {
    upgradePlusOne->setPosition({124, 630});
    launchPlusOne(upgradePlusOne);
}

void Build::launchRowPlusOne(int attribute) {
    Sprite* plusOne = rowPlusOnes[attribute];
    // The last run left the sprite shifted by {50, 80}, enlarged to 1.2 and hidden, so place,
    // visibility and scale are reset before the relative move starts.
    plusOne->setPosition({66, 700 - kRowPitch * attribute});
    plusOne->setVisible(true);
    plusOne->setScale(0.5f);
    plusOne->run(sequence(together(moveBy(0.8f, {50, 80}), scaleTo(0.8f, 1.2f), glimpse()), hide()));
}

void Build::callbackPlayer() {
    leaveFor(&BuyGood::scene);
    if (m_guide)
        m_guide->hideHand();
}

void Build::backCallback() {
    // Back climbs one step at a time: from the details to the list, and from the list to the
    // HeroType scene.
    if (m_listView->isVisible()) {
        leaveFor(&HeroType::scene);
        return;
    }
    iTools::playClick();
    showDetails(false);
}
