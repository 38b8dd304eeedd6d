/*
 * Runs the boss fight from its warning to the clearing away of the boss. startBossFight schedules
 * newBosss, which whitens the flash, brings the boss in, drops waves by distance and drives the
 * health bars. Damage arrives through setBlood, and updateBoss lets the trailing bar catch up
 * before it starts the fall. The fall ends in GameBossZha, whose middle blast ends in
 * callClearBoss, where newBosss gives way to newBlend.
 */
#include "GameScene.h"

#include "Engine.h"
#include "RaceEffects.h"

using namespace engine;

namespace {

constexpr int kWhiteFrames = 10;

/// The boss enters this many frames after the flash became white.
constexpr int kEntryFrame = 160;
constexpr int kAttackSpacing = 1200;
constexpr float kBarWidth = 128;

/// The three bosses take turns.
const char* bossAnimation(int stage) {
    // Stage 11 leaves 2 and gets "feiji", stage 14 leaves 5 and gets "feiji1", and any other
    // remainder, such as the 8 of stage 17, gets "feiji2".
    return stage % 9 == 2 ? "feiji" : stage % 9 == 5 ? "feiji1" : "feiji2";
}

void addBlast(Node* river, Vec2 position, Action* end = removeSelf()) {
    addOneShot(river, "moca1.png", "baozha", position, end);
}

} // namespace

void GameScene::startBossFight() {
    refillBossHealth();
    bossWarning = uiLayer->addChildAt(Sprite::fromFrame("boss_waring.png"), {270, 500}, 5);
    schedule(&GameScene::newBosss);
}

void GameScene::newBosss() {
    stageStart = score;
    if (flashIn == 0)
        clearRiver();
    if (whiten()) {
        // The mark follows the score while the flash whitens, so the first 1200 are counted from
        // the end of the whitening.
        bossAttackMark = score;
        return;
    }

    holdHazards();
    fadeFlash(kWhiteFrames);
    if (flashHold == kEntryFrame)
        bringBossIn();
    if (bossActive)
        updateBoss();
    // The mark moves on even if the boss is absent or dying, so a wave that falls due then is
    // skipped and not made up for later.
    if (score - bossAttackMark >= kAttackSpacing) {
        bossAttackMark = score;
        if (bossActive && !bossDying)
            dropWaves();
    }
}

void GameScene::bringBossIn() {
    uiLayer->slideBossBars(true);
    std::exchange(bossWarning, nullptr)->removeFromParent();
    bossSprite = addLooping(this, "boss01.png", bossAnimation(levelID), {270, -200}, 100);
    bossSprite->run(sequence(moveTo(3, {270, 750}), call(this, &GameScene::feijidiaoluo)));
}

void GameScene::dropWaves() {
    dropObstacleWave(700);
    placeItem(Daoju::Kind::WeaponCharge, randomBelow(kLaneCount), 1000);
    dropObstacleWave(1300);
}

void GameScene::dropObstacleWave(int y) {
    // One obstacle on each side. The third blast is a dud.
    for (const int lane : {randomBelow(2), kMiddleLane + randomBelow(3)})
        placeObstacle(randomBelow(2) == 0 ? DropGood::Kind::Mine : DropGood::Kind::Rock, lane, y);
    for (const int x : {120, 270, 420})
        addBlast(this, {x, y - 50});
}

Rect GameScene::bossRect() const {
    // With the boss at (270, 750) this spans x from 70 to 570 and y from 650 to 850.
    return {bossSprite->position() - Vec2(200, 100), {500, 200}};
}

void GameScene::setBlood(float amount) {
    // The amount is added, so damage has to come in as a negative number. The result stops at 0.
    bossHp = std::max(bossHp + amount, 0.0f);
    showBossHealth();
}

void GameScene::updateBoss() {
    // The fall begins in the frame in which the trailing bar empties, and so only once.
    if (bossHpShown == bossHp)
        return;
    bossDying = bossHp <= 0;
    bossHpShown = trailAfter(bossHpShown, bossHp);
    if (bossDying && bossHpShown <= 1) {
        // Snapping the trail to 0 makes it equal to bossHp, which is what triggers the early
        // return from the next frame on.
        bossHpShown = 0;
        bossSprite->run(sequence(together(moveTo(0.5f, {270, 950}), scaleTo(0.5f, 0.6f)),
                                 call(this, &GameScene::GameBossZha)));
    }
    showBossHealth();
}

void GameScene::refillBossHealth() {
    // Stage 2 gives 600. Both bars start out equal, so updateBoss has nothing to do until the
    // first hit.
    bossHp = bossHpMax = bossHpShown = static_cast<float>(levelID * 100 + 400);
    bossDying = false;
    showBossHealth();
}

void GameScene::showBossHealth() const {
    setBarWidth(uiLayer->bossBloodBar, bossHp / bossHpMax * kBarWidth);
    setBarWidth(uiLayer->bossBloodTrail, bossHpShown / bossHpMax * kBarWidth);
}

void GameScene::GameBossZha() {
    const Vec2 boss = bossSprite->position();
    // Only this blast carries the callback, so the boss is cleared away once. The callback
    // replaces the default removeSelf, which is why callClearBoss has to remove the explosion
    // itself.
    addBlast(this, boss, call(this, &GameScene::callClearBoss));
    addBlast(this, boss + Vec2(-100, -200));
    addBlast(this, boss + Vec2(100, -200));
}

void GameScene::callClearBoss(Node* explosion) {
    explosion->removeFromParent();
    std::exchange(bossSprite, nullptr)->removeFromParent();
    bossActive = false;
    refillBossHealth();
    uiLayer->slideBossBars(false);

    unschedule(&GameScene::newBosss);
    restartFlash();
    schedule(&GameScene::newBlend);
}
