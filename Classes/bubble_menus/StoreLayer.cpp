/*
 * Shows the props for sale and books the purchases. init reads the offers, the table builds a row
 * from each, and a row's index travels as its button's tag to menuPayCallback, where it picks both
 * the offer and the counter to raise. Purchases change the globals at once but are saved in
 * finishedAction, which then tells the owner and removes the store.
 */
#include "StoreLayer.h"

#include "Engine.h"
#include "GameLayer.h"
#include "MenuParts.h"
#include "Number.h"
#include "SelectionLayer.h"
#include "UserData.h"
#include "io/Property.h"

#include <climits>

using namespace engine;

namespace {

/// What each row of the store buys. The first, the gift, is shown but not for sale.
int* const g_pPropCounters[] = {&g_iProp_Gift, &g_iProp_WSheet, &g_iProp_YSheet, &g_iProp_Ice,
                                &g_iProp_Sprite};

constexpr int kTableTag = 1212;
constexpr int kBlockerTag = 13;
constexpr int kBoxTag = 14;

constexpr Size kRowSize(375, 90);
constexpr Size kTableSize(375, 474);
constexpr Vec2 kLeftCenter(0, 0.5f);

} // namespace

StoreLayer* StoreLayer::create(LayerType owner, EnterType) {
    auto* store = make<StoreLayer>(owner);
    store->init();
    return store;
}

bool StoreLayer::init() {
    // On failure nothing has been built yet and m_coinLabel stays null. No price button exists
    // then either, so refreshCoinLabel is not reached from a purchase.
    const auto rows = Property::load("data/GameProps.xml");
    if (!rows)
        return false;
    for (const Property& row : rows->items())
        m_offers.push_back({row["background"].text(), row["price"].text()});

    addChildAt(Sprite::fromFrame("Level_BackGround.png"), kScreenCenter);
    Node* panel = addChildAt(Sprite::fromFrame("Store_BackGround.png"), kScreenCenter, 1);

    m_coinLabel = panel->addChildAt(Number::create("source/g", g_iCoin, NUMBER_ALIGNMENT::Right), {290, 707});
    m_coinLabel->setScale(0.8f);
    refreshCoinLabel();

    auto* table = GameTableView::create(this, kTableSize, TableView::Direction_Vertical,
                                        TableView::Action_Slide, 0.5f, kTableTag);
    table->setDelegate(this);
    table->setTouchPriority(-9999);
    table->setTouchEnabled(true);
    panel->addChildAt(table, {52.5f, 674}, 1);

    addChild(Menu::create({namedButton("Back", {460, 70}, {this, &StoreLayer::menuBackCallback})}), 2);
    return true;
}

bool StoreLayer::isBoxOpen() const {
    return childByTag(kBoxTag) != nullptr;
}

void StoreLayer::refreshCoinLabel() {
    m_coinLabel->setNumber(mirrorCoins());
}

Size StoreLayer::cellSizeForTable(GameTableView*) {
    return kRowSize;
}

Sprite* StoreLayer::tableCellAtIndex(GameTableView*, unsigned index) {
    const Offer& offer = m_offers[index];
    Sprite* cell = Sprite::plain(kRowSize, kWhite, 0);
    cell->addChildAt(anchoredFrame(offer.background, kLeftCenter), {29.5f, 45});
    // Row 0 gets no button, and neither does a row beyond the counters. With five counters, rows 1
    // to 4 can sell, which keeps the tag a valid index in menuPayCallback.
    if (index > 0 && index < std::size(g_pPropCounters)) {
        MenuItem* button = namedButton(offer.price, {291.5f, 58.5f}, {this, &StoreLayer::menuPayCallback});
        button->setTag(static_cast<int>(index));
        cell->addChild(Menu::create({button}));
    }
    return cell;
}

void StoreLayer::menuPayCallback(Node* button) {
    const Offer& offer = m_offers[button->tag()];
    const int price = std::atoi(offer.price.c_str());
    // Text that is not a number reads as 0 and buys nothing. A negative price is refused too, as
    // it would add coins.
    if (price < 1)
        return;
    // Exactly enough coins will do: 20 coins at a price of 20 leave 0.
    if (g_iCoin < price) {
        openBox();
        return;
    }
    g_iCoin -= price;
    // A counter at INT_MAX stays there, since one more would overflow.
    if (int& owned = *g_pPropCounters[button->tag()]; owned < INT_MAX)
        ++owned;
    refreshCoinLabel();
    addChildAt(anchoredFrame(offer.background, kLeftCenter), {108, 180}, 2)
        ->run(sequence(fadeOut(3.0f), removeSelf()));
}

void StoreLayer::openBox() {
    if (isBoxOpen())
        return;
    // A button without a handler dims the store and keeps every touch from it.
    MenuItem* blocker = MenuItem::create(Sprite::plain(size(), kBlack, 204), nullptr);
    blocker->setPosition(kScreenCenter);
    // The blocker and the box lie at 3, above the Back menu and the fading picture of a purchase
    // at 2.
    addChild(Menu::create({blocker}), 3, kBlockerTag);

    Node* box = addChildAt(Sprite::fromFrame("NoCoin.png"), {270, 580}, 3, kBoxTag);
    box->addChild(Menu::create({namedButton("No", {80, 0}, {this, &StoreLayer::menuCloseCallback})}));
}

void StoreLayer::menuCloseCallback() {
    // Both must go: a blocker left behind would keep the store dimmed and deaf to touches.
    removeChildByTag(kBoxTag);
    removeChildByTag(kBlockerTag);
}

void StoreLayer::menuBackCallback() {
    run(sequence(delay(0.2f), call(this, &StoreLayer::finishedAction)));
}

void StoreLayer::finishedAction() {
    // The player may stay on the screen beneath for long, and a kill there must not give the coins back.
    UserData::savePending();
    // The casts are unchecked, so the type given to create must match the parent: Board needs a
    // GameLayer, the other two a SelectionLayer.
    if (m_owner == LayerType::Board)
        static_cast<GameLayer*>(parent())->m_bStoreOpen = false;
    else
        static_cast<SelectionLayer*>(parent())->storeClosed();
    // Comes last, because parent() is needed above and the store may be destroyed here.
    removeFromParent();
}
