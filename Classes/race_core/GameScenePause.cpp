/*
 * Runs the countdown and switches the race between frozen and running. Each digit's action ends in
 * the callback that shows the next one, until callbackKaish3 unfreezes the race. The first
 * countdown and the later ones share this chain, and raceStarted selects the pace and whether
 * beginRace follows. freeze and unfreeze are counterparts that change the phase, the input and the
 * paused nodes together.
 */
#include "GameScene.h"

#include "Engine.h"
#include "PauseLayer.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kJumpCardFrames = 600;
constexpr int kJumpCardShieldFrames = 585;

Action* popUp(float grow, float stay, float shrink) {
    return sequence(scaleTo(grow, 1), delay(stay), scaleTo(shrink, 0));
}

Action* quickPop() {
    return popUp(0.1f, 0.3f, 0.1f);
}

} // namespace

void GameScene::startCountdown() {
    countDown("daojishi-3.png", sequence(delay(0.5f), popUp(0.15f, 0.5f, 0.15f)), &GameScene::callbackKaish);
}

void GameScene::gameSaneryi() {
    m_phase = Phase::Countdown;
    countDown("daojishi-3.png", quickPop(), &GameScene::callbackKaish);
}

void GameScene::countDown(const char* frame, Action* pop, void (GameScene::*next)()) {
    Sprite* digit = uiLayer->countdownSprite;
    digit->setFrame(frame);
    digit->setScale(0);
    digit->run(sequence(pop, call(this, next)));
}

Action* GameScene::digitPop() {
    if (raceStarted)
        return quickPop();
    // The boat is under way already, but nothing shall meet it before the start.
    holdAllSpawns();
    return popUp(0.2f, 0.4f, 0.2f);
}

void GameScene::callbackKaish() {
    countDown("daojishi-2.png", digitPop(), &GameScene::callbackKaish1);
}

void GameScene::callbackKaish1() {
    countDown("daojishi-1.png", digitPop(), &GameScene::callbackKaish2);
}

void GameScene::callbackKaish2() {
    countDown("daojishi-go.png", raceStarted ? popUp(0.05f, 0.2f, 0.1f) : popUp(0.05f, 0.4f, 0.15f),
              &GameScene::callbackKaish3);
}

void GameScene::callbackKaish3() {
    uiLayer->countdownSprite->setFrame("daojishi-1.png");
    unfreeze();
    // The tutorial's first lesson keeps it off; after a revive it works again.
    pauseMenu->setEnabled(raceStarted || !inTutorial());
    // beginRace runs after the first countdown only, so a later one does not start the jump card's
    // boost or the tutorial again.
    if (!std::exchange(raceStarted, true))
        beginRace();
}

void GameScene::beginRace() {
    // The exchange leaves the member list empty, so it keeps no pointers to the removed pop-ups.
    for (Node* popup : std::exchange(itemPopups, {}))
        popup->removeFromParent();
    if (isJumpCard) {
        bird0->startBoost(kJumpCardFrames);
        bird0->startShield(kJumpCardShieldFrames);
    }
    if (inTutorial())
        beginTutorial();
}

void GameScene::callbackPause() {
    audio::pauseMusic();
    pauseRace();
}

void GameScene::onBackKey() {
    // The menu's state decides for the key as well, so the key does nothing while the race is
    // frozen.
    if (pauseMenu->isEnabled())
        pauseRace();
}

void GameScene::pauseRace() {
    iTools::playClick();
    takeScoreAsTarget();
    showPauseLayer();
}

void GameScene::showPauseLayer() {
    freeze(Phase::Paused);
    parent()->childByTag<PauseLayer>(kPauseLayerTag)->open();
}

void GameScene::takeScoreAsTarget() {
    mubiaoScore = fenshu;
    uiLayer->targetLabel->setText(std::to_string(mubiaoScore));
}

void GameScene::callPause() {
    iTools::playClick();
    takeScoreAsTarget();
    freeze(Phase::Lesson);
}

void GameScene::callPlay() {
    iTools::playClick();
    takeScoreAsTarget();
    unfreeze();
}

void GameScene::freeze(Phase reason) {
    m_phase = reason;
    // Lessons are answered by touch, so this phase is the only one that keeps touch input on.
    setTouchEnabled(reason == Phase::Lesson);
    setAccelerometerEnabled(false);
    weaponButton->setEnabled(false);
    rightButton->setEnabled(false);
    pauseMenu->setEnabled(false);
    // A countdown left running would reach callbackKaish3 and unfreeze the race. The scale of 0
    // hides the digit that was cut short.
    uiLayer->countdownSprite->stopAllActions();
    uiLayer->countdownSprite->setScale(0);
    setRiverPaused(true);
}

// Leaves the pause menu as it is. After a countdown callbackKaish3 sets it, and a lesson that goes
// on through callPlay does not turn it on here.
void GameScene::unfreeze() {
    m_phase = Phase::Running;
    isDIanhua = true;
    setTouchEnabled(true);
    setAccelerometerEnabled(true);
    weaponButton->setEnabled(true);
    rightButton->setEnabled(true);
    setRiverPaused(false);
}

void GameScene::setRiverPaused(bool paused) {
    // Reaches the node and its direct children, but nothing deeper. The boat, the rivals and the
    // gate posts are therefore passed in separately, so that their own parts stop and go on with
    // them.
    const auto setWithChildren = [paused](Node* node) {
        paused ? node->pause() : node->resume();
        for (Node* child : node->children())
            paused ? child->pause() : child->resume();
    };
    setWithChildren(this);
    setWithChildren(bird0);
    std::ranges::for_each(platformArray, setWithChildren);
    std::ranges::for_each(qiziArray, setWithChildren);
    uiLayer->setEffectsPaused(paused);
}

void GameScene::freezeForWreck() {
    // freeze has to come first, since it pauses the boat and its parts as well. Resuming them
    // afterwards lets their actions play on while the river stands still.
    freeze(Phase::Wrecked);
    bird0->resume();
    for (Node* part : bird0->children())
        part->resume();
    // The crash may have cut a boost, whose overlay still has to fade.
    uiLayer->boostOverlay->resume();
}
