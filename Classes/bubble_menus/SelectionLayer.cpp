/*
 * Gives the selection screens their sky with meteors, coin counter, shop button and store, and
 * decides when input counts. Choices are taken only while g_bAllowedExit is set and no overlay is
 * open. A screen must call addCoins before anything refreshes the coin label, and the node given
 * to addSky must outlast the scheduled meteors.
 */
#include "SelectionLayer.h"

#include "Engine.h"
#include "MenuParts.h"
#include "Number.h"
#include "ParticleManager.h"
#include "UserData.h"

using namespace engine;

namespace {

constexpr int kMeteorTag = 1001;
constexpr float kMeteorInterval = 3.0f;
constexpr float kMeteorSpeed = 200;

/// A random step of up to `reach` along the falling diagonal, either way.
Vec2 diagonalScatter(int reach) {
    // The two parts cancel out, so a scattered point keeps its sum of x and y.
    const int step = randomBelow(2 * reach) - reach;
    return {step, -step};
}

} // namespace

void SelectionLayer::storeClosed() {
    setOverlayOpen(false);
    // The label does not follow g_iCoin by itself, and the coins may have changed in the store.
    refreshCoinLabel();
}

void SelectionLayer::refreshCoinLabel() {
    m_coinLabel->setNumber(g_iCoin);
}

Node* SelectionLayer::addSky(Node& sky) {
    constexpr float kCrossingTime = 30;
    constexpr Vec2 kLeftOfScreen(-213, 0);

    // Kept for actionMeteor, which adds each later meteor to this node.
    m_sky = &sky;
    schedule(&SelectionLayer::actionMeteor, kMeteorInterval);
    sky.addChildAt(Sprite::fromFrame("Level_BackGround.png"), kScreenCenter);
    Node* body = sky.addChildAt(Sprite::fromFrame("Celestial_Body.png"), {270, -30});
    // Each round but the first begins with the cloud resting out of sight.
    Node* cloud = sky.addChildAt(anchoredFrame("Cloud.png", {0, 0}), {540, 20});
    cloud->drawBetweenPixels();
    cloud->run(forever(sequence(moveTo(kCrossingTime, kLeftOfScreen), place({540, 0}),
                                moveTo(kCrossingTime, kLeftOfScreen))));
    return body;
}

void SelectionLayer::addCoins(Node& parent) {
    parent.addChildAt(anchoredFrame("Coin.png", {0, 0}), {298, 838}, 1);
    m_coinLabel =
        parent.addChildAt(Number::create("source/g", g_iCoin, NUMBER_ALIGNMENT::Right), {460, 859}, 1);
    // This call is virtual: RoomLayer's version mirrors the coins first, which may change g_iCoin
    // after the label was made from it.
    refreshCoinLabel();
}

MenuItem* SelectionLayer::shopButton() {
    return namedButton("Shop", {50, 825}, {this, &SelectionLayer::menuShopCallback}, {0, 0});
}

void SelectionLayer::loadStories() {
    if (!progress().SetStoryInfo())
        logLine("Load Story Error!");
}

bool SelectionLayer::takesChoices() const {
    return g_bAllowedExit && !m_overlayOpen;
}

bool SelectionLayer::dismissStore() {
    // Call this only while store() is not null. A box open inside the store keeps the store open.
    if (store()->isBoxOpen())
        return false;
    store()->finishedAction();
    return true;
}

void SelectionLayer::onTransitionFinished() {
    g_bAllowedExit = true;
}

void SelectionLayer::menuShopCallback() {
    if (m_overlayOpen)
        return;
    setOverlayOpen(true);
    addChild(StoreLayer::create(m_type, EnterType::Props), 2, kStoreTag)->run(fadeIn(0.5f));
}

void SelectionLayer::actionMeteor() {
    const Vec2 start = Vec2(540, 960) + diagonalScatter(200);
    // The end lies as far down as it lies left, so the flight runs at 45 degrees: from (540, 960)
    // to (-100, 320).
    const Vec2 end(-100, start.y - start.x - 100);
    const Vec2 middle = (start + end) / 2;
    // Both control points shift across the direction of flight, which bends the path to the side.
    const Vec2 firstControl = middle + diagonalScatter(300);
    const Vec2 secondControl = middle + diagonalScatter(300);

    Node* meteor = ParticleManager::shareParticleManager()->particleWithType(ParticleType::StarLine);
    // The time comes from the straight distance: about 905 points at a speed of 200 take some 4.5
    // seconds. A bent path is longer and so is flown a little faster.
    meteor->run(sequence(bezierTo((end - start).length() / kMeteorSpeed, firstControl, secondControl, end),
                         call(this, &SelectionLayer::actionFinished)));
    m_sky->addChildAt(meteor, start, 0, kMeteorTag);
}
