/*
 * Settles what follows a wreck: revival or the end of the race. gamefuhuo() stops the river and
 * opens the offer, which leads either to buyZuanshi(), where the price is taken and the boat put
 * back, or through callgameover() to gameOver(), whose curtains close before zantingOver() fills
 * the result board.
 */
#include "GameScene.h"

#include "Engine.h"
#include "GameOverLayer.h"
#include "ReviveOffer.h"
#include "Shop.h"
#include "iTools.h"

using namespace engine;

namespace {

/// The share of its blood that a revive gives a boat with the break 30% item.
constexpr float kBreakReviveShare = 0.3f;

} // namespace

void GameScene::gamefuhuo() {
    isDIanhua = false;
    setRiverPaused(true);
    bird0->setVisible(true);
    reviveOffer =
        make<ReviveOffer>(ReviveOffer::priceAfter(reviveCount), Callback(this, &GameScene::buyZuanshi),
                          Callback(this, &GameScene::fuhuox), Callback(this, &GameScene::callgameover));
    uiLayer->addChild(reviveOffer, RaceHud::kOverlayZ + 1);
}

void GameScene::buyZuanshi() {
    iTools::playClick();
    // Worked out before reviveCount goes up, from the same count as the offer. A wallet that is
    // too small leaves the offer open and nothing spent.
    const ReviveOffer::Price price = ReviveOffer::priceAfter(reviveCount);
    if (price.wallet < price.amount)
        return;
    price.wallet -= price.amount;
    ++reviveCount;
    std::exchange(reviveOffer, nullptr)->removeFromParent();

    isDIanhua = true;
    isOver = false;
    bird0->revive(isBreak30 ? kBreakReviveShare : 1);
    gameSaneryi();
}

void GameScene::callgameover() {
    reviveOffer->withdraw();
    gameOver();
}

void GameScene::gameOver() {
    iTools::playEffect("Sound/jishu.ogg");
    iTools::stopMusic();
    parent()->childByTag<GameOverLayer>(kResultBoardTag)->closeCurtains({this, &GameScene::zantingOver});
}

void GameScene::zantingOver() {
    parent()->childByTag<GameOverLayer>(kResultBoardTag)->initMoney();
    gameState = GameState::RaceOver;
    Shop::saveToRMS_isBuy(0);
}
