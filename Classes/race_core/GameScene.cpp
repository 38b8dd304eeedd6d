/*
 * Builds a race, resets the static state that it shares with other screens, and lets go of that
 * state at the end. `init` first resets the statics, then adds water, boat, controls and scenery,
 * and finally starts the countdown and the frame step. The boat must exist before `startGame`,
 * which places it through `initBird`. Coins go through `earnCoins` to both the wallet and the
 * race's own count.
 */
#include "GameScene.h"

#include "Engine.h"
#include "HeroType.h"
#include "RaceEffects.h"
#include "Shop.h"

using namespace engine;

bool GameScene::init() {
    logLine("GameScene::init");
    resetStatics();
    Director::shared().setFrameInterval(1.0f / 60);

    layWater(themeOf(levelID));
    addBoat();
    updateCrow();
    startGame();
    addControls();
    initCrow();
    // Created in every theme, but waits off the screen unless the beach sends it over.
    seagull = addChildAt(Sprite::fromFile("haiou.png"), {-200, 1020}, 9);
    if (themeOf(levelID) == Theme::Beach)
        startSeagull();

    startCountdown();
    usePreRunItems();
    Shop::saveToRMS_isBuy(0);

    // The layer starts 480 below its place and slides up over 2.5 seconds.
    setPosition({0, -480});
    run(moveTo(2.5f, {0, 0}));
    carSpeed = 0;
    schedule(&GameScene::step);
    return true;
}

void GameScene::resetStatics() {
    isDouble = fenshu = mingci = levelMoney = 0;
    mapSpeed = 0;
    isOver = isPause = false;
    intoGame = true;
    moneys = std::max(moneys, 0);
    // The bullet lists are static and outlast a race layer, so they are emptied here as well as on
    // release.
    Hero::bulletArray.clear();
    Platform::bulletArray.clear();

    gameLayer = this;
    MoneyLabel = uiLayer->coinLabel;
    mingciLabel = uiLayer->comboLabel;
    uiLayer->targetLabel->setText(std::to_string(mubiaoScore));
}

// Called from both the cleanup and the destructor: the first call sets `gameLayer` to null, so the
// second returns at once.
void GameScene::releaseStatics() {
    // The next race may have taken them over already.
    if (gameLayer != this)
        return;
    gamescene = nullptr;
    uiLayer = nullptr;
    gameLayer = nullptr;
    bird0 = nullptr;
    MoneyLabel = mingciLabel = nullptr;
    Hero::batchBullet = nullptr;
    Hero::bulletArray.clear();
    Platform::bulletArray.clear();
}

void GameScene::addBoat() {
    bird0 = addChild(Hero::HeroWithSpriteFrameName(formatted("saitingx%d.png", HeroType::heroType)), 2, 1);
    // A slow pulse between 94% and full size, 1.2 seconds a cycle, which runs for as long as the
    // boat does.
    bird0->run(forever(sequence(scaleTo(0.6f, 0.94f), scaleTo(0.6f, 1.0f))));
    bird0->initBullet();
    bird0->addEffects();

    jumpSplash = hidden(addChild(Sprite::fromFrame("tiaoqishuihua_01.png"), 2));
    jumpBoat = hidden(addChild(Sprite::fromFrame(formatted("saiting%d.png", HeroType::heroType)), 2));
    laneWarningTop = hidden(addChild(Sprite::fromFrame("warning_tishi.png"), 15));
    laneWarning = hidden(addChild(Sprite::fromFrame("warning_01.png"), 15));
    comboPopup = transparent(addChild(Sprite::fromFrame("combo+1.png"), 100));
}

void GameScene::startGame() {
    logLine("startGame");
    score = 0;
    initBird();
}

void GameScene::initBird() {
    logLine("resetBird");
    boatY = 100;
    bird0->setPosition({laneX(kMiddleLane), boatY});
}

void GameScene::earn(int& total, int amount) {
    total = Shop::raised(total, amount);
}

void GameScene::earnCoins(int coins) {
    // Each total is raised by itself, so a wallet at its limit does not hold back the race's
    // count.
    earn(moneys, coins);
    earn(levelMoney, coins);
}
