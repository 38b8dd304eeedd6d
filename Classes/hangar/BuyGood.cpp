/*
 * Keeps the item shop moving while the player looks at it, and handles leaving it and its
 * tutorial. step looks at all boards and starts a bob on each one that neither idleBusy nor
 * swapBusy holds back; the bob's own callbacks release the board again. Starting the race shuts
 * off input, closes two curtains and then replaces the scene.
 */
#include "BuyGood.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "GameScene.h"
#include "HeroType.h"
#include "Motions.h"
#include "TutorialGuide.h"
#include "donghuaScene.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kCurtainZ = 100;
constexpr float kCurtainSeconds = 0.5f;

/// Somewhere on the half of the river that begins at `leftmost`.
Vec2 randomRipplePosition(float leftmost) {
    // With leftmost at 0, x runs from 0 to 269, and y from 200 to 699 on either side.
    const float x = leftmost + randomBelow(270);
    return {x, 200 + randomBelow(500)};
}

} // namespace

void BuyGood::step() {
    for (int item = 0; item < kStockCount; ++item) {
        // The two tests are exact opposites, so one icon of each pair shows, and a purchase needs
        // no code of its own to update the strip.
        stripIcons[item]->setVisible(stock(item) > 0);
        stripIconsGray[item]->setVisible(stock(item) <= 0);
    }
    for (int board = 0; board < kBoardCount; ++board) {
        if (!idleBusy[board] && !swapBusy[board])
            bob(board);
    }
}

void BuyGood::callyidong() {
    // Until now init's true values have kept step from bobbing boards that were still sliding in.
    idleBusy.fill(false);
    spreadRipple(leftRipple, &BuyGood::shuibo0);
    spreadRipple(rightRipple, &BuyGood::shuibo1);
}

void BuyGood::shuibo0() {
    leftRipple->setPosition(randomRipplePosition(0));
    spreadRipple(leftRipple, &BuyGood::shuibo0);
}

void BuyGood::shuibo1() {
    rightRipple->setPosition(randomRipplePosition(kScreenCenter.x));
    spreadRipple(rightRipple, &BuyGood::shuibo1);
}

void BuyGood::spreadRipple(Node* ripple, void (BuyGood::*restart)()) {
    ripple->setScale(0.5f);
    // The fade leaves the ripple transparent, so fadeIn(0) restores it at once; without it the
    // next round would be invisible. The restart comes last and moves the ripple before it spreads
    // again.
    ripple->run(sequence(together(scaleTo(1.5f, 1.0f), fadeOut(1.5f)), fadeIn(0), call(this, restart)));
}

void BuyGood::bob(int board) {
    idleBusy[board] = true;
    // Each thereAndBack ends where it began, so the board keeps its place in the slot. The rest of
    // 0 to 4 seconds differs from board to board and keeps them from bobbing in step.
    boardSprites[board]->run(sequence(thereAndBack(0.1f, {0, 0.5f}), thereAndBack(0.6f, {0, -3.5f}),
                                      thereAndBack(0.1f, {0, 0.5f}), call(this, &BuyGood::callmuban1),
                                      delay(randomBelow(5)), call(this, &BuyGood::callmuban)));
    Sprite* splash = splashSprites[board];
    // Ends a splash animation left from the last bob, so that two don't set frames on the same
    // sprite.
    splash->stopAllActions();
    splash->run(repeat(3, animation("mubanshan")));
    splash->setOpacity(kOpaque);
}

void BuyGood::callmuban1(Node* board) {
    splashSprites[board->tag()]->setOpacity(0);
}

void BuyGood::callmuban(Node* board) {
    idleBusy[board->tag()] = false;
}

void BuyGood::callbackPlayer() {
    GameScene::levelID = 0;
    iTools::playEffect("Sound/carsure2.ogg");
    iTools::stopMusic();
    // Comes before the curtains, so a second press while they close can't start another pair.
    stopListening();

    const Vec2 aside(kScreenSize.width, 0);
    Node* leftCurtain = addChildAt(ColorLayer::create(kBlack, kOpaque), -aside, kCurtainZ);
    Node* rightCurtain = addChildAt(ColorLayer::create(kBlack, kOpaque), aside, kCurtainZ);
    // Each curtain starts a full width outside and stops half a width out. On a screen 480 wide,
    // the left one ends at -240 and covers up to 240, where the right one begins.
    leftCurtain->run(moveTo(kCurtainSeconds, -aside / 2));
    // One curtain alone carries the call, so the scene is replaced once.
    rightCurtain->run(sequence(moveTo(kCurtainSeconds, aside / 2), call(this, &BuyGood::initLoding)));
}

void BuyGood::stopListening() {
    setKeysEnabled(false);
    mainMenu->setEnabled(false);
    // The menus rather than their buttons, which a board that settles would enable again.
    for (MenuItem* button : buyButtons)
        static_cast<Menu*>(button->parent())->setEnabled(false);
    if (m_guide) {
        m_guide->hideHand();
        m_guide->stopListening();
    }
}

void BuyGood::initLoding() {
    Director::shared().replaceScene(donghuaScene::scene());
}

void BuyGood::backCallback() {
    unschedule(&BuyGood::step);
    leaveFor(&HeroType::scene);
}

void BuyGood::callbackBuy0() {
    // Needs no null test, since init queues this call only when there is a guide.
    m_guide->advance({this, &BuyGood::callbackBuy1});
}

void BuyGood::callbackBuy1() {
    MenuItem* tutorialBuyButton = makeBuyButton({this, &BuyGood::callbackBuyCar1});
    // The positions are given for the screen: the real button's own position is relative to its
    // board and would not fit here.
    m_guide->offer(tutorialBuyButton, {375, 698}, {385, 678}, buyButtons[kRandomBoard]);
}

void BuyGood::callbackBuyCar1() {
    // The random item's first sale is revealed in place, so the tutorial has no board to wait for.
    buy(kRandomBoard);
    buyButtons[kRandomBoard]->setVisible(true);
    m_guide->advance({this, &BuyGood::callbackBuy2});
}

void BuyGood::callbackBuy2() {
    MenuItem* tutorialNextButton = makeNextButton({this, &BuyGood::callbackPlayer});
    m_guide->offer(tutorialNextButton, {274, 56}, {274, 46}, nextButton);
}
