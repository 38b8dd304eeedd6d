/*
 * Runs the boat selection screen: choosing, buying, leaving and the tutorial. Choosing and buying
 * mostly change heroType and GameScene::buyCar, and step brings the panels into line with them on
 * each call. Messages are the exception, as buy shows them directly and either a countdown or the
 * close button takes them away.
 */
#include "HeroType.h"

#include "Build.h"
#include "BuyGood.h"
#include "Engine.h"
#include "GameScene.h"
#include "MainMenuScene.h"
#include "MainScene.h"
#include "Shop.h"
#include "TutorialGuide.h"
#include "iTools.h"

using namespace engine;

namespace {
constexpr float kStatBarWidth = 145;
constexpr int kMessageFrames = 70;
} // namespace

void HeroType::step() {
    for (int boat = 0; boat < kBoatCount; ++boat)
        refreshPanel(boat);
    rippleSprite->setPosition(boatPictures[heroType]->position());
    selectionMarker->setPosition(lockPictures[heroType]->position());
    // The first test keeps a finished countdown at 0, so hideMessage runs once, on the 70th step
    // after a purchase. A refused purchase starts no countdown, and its message has the close
    // button instead.
    if (messageCountdown > 0 && --messageCountdown == 0)
        hideMessage();
}

void HeroType::refreshPanel(int boat) {
    const bool selected = boat == heroType;
    Sprite* picture = boatPictures[boat];
    picture->childByTag(kLightTag)->setVisible(selected);
    picture->childByTag(kScanTag)->setVisible(selected);
    // A paused picture keeps its actions, so a boat chosen again carries on from where it stopped.
    selected ? picture->resume() : picture->pause();
    panelCovers[boat]->setOpacity(selected ? 0 : kOpaque);

    for (int bar = 0; bar < kStatBarCount; ++bar)
        cutStatBar(statBars[boat][bar], dps[boat][bar], kStatBarWidth);

    // Works in one direction only: the lock and price parts are hidden for an owned boat and never
    // shown again here.
    if (isBoatOwned(boat)) {
        setAllVisible({lockPictures[boat], boatBuyButtons[boat], currencyIcons[boat], priceLabels[boat]},
                      false);
    }
}

// Points outside the panels, or on a boat not yet owned, leave the selection as it was. The loop
// doesn't stop at a hit, so if two panels overlapped, the higher number would win.
void HeroType::selectAt(Vec2 point) {
    for (int boat = 0; boat < kBoatCount; ++boat) {
        if (isBoatOwned(boat) && kuangRect(boat).contains(point))
            heroType = boat;
    }
}

void HeroType::buy(int boat) {
    logLine("si0");
    // An owned boat is turned away before the sound, the message and the payment, so pressing
    // twice doesn't charge twice.
    if (GameScene::buyCar[boat] != 0)
        return;
    iTools::playEffect("Sound/buy.ogg");
    logLine("si1");

    messageBoard->setVisible(true);
    // The message board is already up at this point, so a failed payment only has to add the
    // button that closes it.
    if (!pay(kBoats[boat].price)) {
        closeButton->setVisible(true);
        return;
    }
    heroType = boat;
    // Ownership is set before the save, so that the save comes after the whole purchase.
    GameScene::buyCar[boat] = 1;
    Shop::saveToRMS_isBuy(0);
    logLine("si2");

    lockSprite->setVisible(false);
    messageCountdown = kMessageFrames;
    refreshWallet();
}

void HeroType::callbackfanhui() {
    iTools::playClick();
    hideMessage();
}

void HeroType::hideMessage() {
    setAllVisible({messageBoard, closeButton}, false);
}

void HeroType::callbackPlayer() {
    leaveFor(&BuyGood::scene);
}

void HeroType::exitchu1() {
    purgePictures();
    MainScene::loadPacks();
    Director::shared().replaceScene(BuyGood::scene());
}

void HeroType::callbackShop() {
    leaveFor(&Build::scene);
}

void HeroType::backCallback() {
    leaveFor(&MainMenuScene::scene);
}

void HeroType::callbackBuy0() {
    if (m_guide)
        m_guide->advance({this, &HeroType::callbackBuy1});
}

void HeroType::callbackBuy1() {
    MenuItem* tutorialBuyButton = makeBuyButton({this, &HeroType::callbackBuyCar0});
    m_guide->offer(tutorialBuyButton, {285, 627}, {310, 607}, boatBuyButtons[0]);
}

void HeroType::callbackBuyCar0() {
    // If boat 0 is already owned, buy returns at once and the tutorial still moves on.
    buy(0);
    m_guide->hideHand();
    m_guide->advance({this, &HeroType::callbackBuy2});
}

void HeroType::callbackBuy2() {
    // This copy takes no handler, so the last step needs no function of its own to follow it.
    MenuItem* tutorialModifyButton = makeModifyButton();
    m_guide->offer(tutorialModifyButton, kModifyPosition, {480, 32}, modifyButton);
}
