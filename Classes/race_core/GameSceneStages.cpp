/*
 * Leads the race from one stage to the next. When the score has gained kStageLength,
 * advanceStage() counts out the announcement and startSpecialStage() lays a white sheet over the
 * race, for a boss fight in the harbour or a bonus phase elsewhere. newBlend() runs the bonus
 * phase and chijingbi() the change of theme; both bring up the white with whiten(), do their work
 * under it and fade it with fadeFlash(). They share flashIn, flashHold and flashOut, so
 * restartFlash() has to come before each.
 */
#include "GameScene.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr int kStageLength = 40'000;
constexpr int kAnnouncementFrames = 240;

/// The first stage after the tutorial counts from here.
constexpr int kTutorialStageStart = 30'000;

constexpr int kFlashStep = 2;
constexpr int kBonusWhiteFrames = 10;
constexpr int kThemeWhiteFrames = 50;

constexpr int kBonusFrames = 800;
constexpr int kJumpCardBonusFrames = 200;

/// The boost of the bonus phase starts when the white has faded this far, and lasts until the phase cuts it.
constexpr int kBonusBoostOpacity = 225;
constexpr int kBonusBoostFrames = 1800;
constexpr int kBonusRunOutFrames = 80;

template <class T>
void fadeAway(const Actors<T>& actors, float seconds = 0.6f) {
    for (T* actor : actors) {
        // Hidden actors are passed over, so hiding a list first spares it the fade.
        if (actor->isVisible())
            actor->run(sequence(fadeOut(seconds), hide()));
    }
}

template <class T>
void hideAll(const Actors<T>& actors) {
    for (T* actor : actors)
        actor->setVisible(false);
}

} // namespace

void GameScene::addScenery(SceneryPlace place) {
    for (Crow* piece : makeScenery(themeOf(levelID), place))
        crowArray.emplace_back(addChild(piece, piece->zOrder()));
}

void GameScene::crowLogic() {
    removeActorsBelow(crowArray, -500);
}

void GameScene::startSeagull() {
    flySeagull(100, 350, static_cast<float>(8 + randomBelow(2)));
}

void GameScene::callhaier() {
    if (randomBelow(4) < 2)
        flySeagull(100, 540, 0);
    else
        flySeagull(0, 340, 0);
}

void GameScene::flySeagull(int endLeft, int endRange, float rest) {
    const Vec2 start(100 + randomBelow(340), kScreenHeight);
    const Vec2 end(endLeft + randomBelow(endRange), -200);
    seagull->setScale(0.5f);
    seagull->run(scaleTo(2, 1));
    // callhaier() starts another flight at the end of this one, so the bird keeps flying until its
    // actions are stopped.
    seagull->run(sequence(splineThrough(5, {start, end}), delay(rest), call(this, &GameScene::callhaier)));
}

void GameScene::advanceStage() {
    if (inTutorial()) {
        // Set again on each call during the tutorial, so the first stage is complete at a score of
        // 30,000 + 40,000 = 70,000.
        stageStart = kTutorialStageStart;
        return;
    }
    if (score - stageStart < kStageLength || bonusPhase)
        return;

    if (stageChangeFrames == 0 && themeOf(levelID) != Theme::Harbour)
        uiLayer->slideTipIn("奖励关卡");
    if (++stageChangeFrames > kAnnouncementFrames)
        startSpecialStage();
}

void GameScene::startSpecialStage() {
    stageChangeFrames = bonusFrames = 0;
    flashLayer = uiLayer->addChild(ColorLayer::create(kWhite, 0, Size(640, 960)), RaceHud::kOverlayZ);
    restartFlash();
    if (themeOf(levelID) == Theme::Harbour) {
        startBossFight();
    } else {
        schedule(&GameScene::newBlend);
        uiLayer->slideTipOut();
    }
}

void GameScene::newBlend() {
    // The count includes the frames of whitening, so the bonus itself is shorter than these
    // limits.
    if (++bonusFrames > (isJumpCard ? kJumpCardBonusFrames : kBonusFrames)) {
        endBonusPhase();
        return;
    }
    stageStart = score;
    // True in the first call alone, since whiten() raises flashIn below. Obstacles and the boat's
    // bullets vanish at once; clearRiver() then finds them hidden and fades the rest.
    if (flashIn == 0) {
        hideAll(dropArray);
        hideAll(Hero::bulletArray);
        clearRiver();
    }
    if (whiten())
        return;

    bonusPhase = true;
    holdHazards();
    fadeFlash(kBonusWhiteFrames);
    // Once the hold is over flashOut drops by kFlashStep a call, so the equality is met once; the
    // value must be reachable from kOpaque in steps of 2.
    if (flashOut == kBonusBoostOpacity && !isJumpCard)
        bird0->startBoost(kBonusBoostFrames);
}

void GameScene::endBonusPhase() {
    // The water changes under the white that comes up now.
    preloadWater(themeOf(levelID + 1));
    unschedule(&GameScene::newBlend);
    schedule(&GameScene::chijingbi);
    restartFlash();
    bonusPhase = false;
    // The boost begun in newBlend() had 1800 frames; this cuts what is left of it to 80.
    if (!isJumpCard)
        bird0->startBoost(kBonusRunOutFrames);
}

void GameScene::chijingbi() {
    stageStart = score;
    holdAllSpawns();
    if (flashIn == 0) {
        hideAll(Platform::bulletArray);
        fadeAway(moneyArray, 0.9f);
    }
    if (whiten())
        return;

    // fadeFlash() raises flashHold in this same call, so the next stage is entered once, under the
    // white.
    if (flashHold == 0) {
        --flashOut;
        enterNextStage();
    }
    fadeFlash(kThemeWhiteFrames);
    if (flashOut == 0) {
        unschedule(&GameScene::chijingbi);
        std::exchange(flashLayer, nullptr)->removeFromParent();
    }
}

void GameScene::enterNextStage() {
    silenceGuns();
    const Theme theme = themeOf(++levelID);

    // Breaks the chain of flights that callhaier() keeps up. The bird is then parked off screen,
    // and of the themes entered here Beach alone starts it again.
    seagull->stopAllActions();
    seagull->setPosition({-100, 1020});
    if (theme == Theme::Beach)
        startSeagull();

    hideAll(crowArray);
    crowLogic();
    initCrow();
    updateCrow();
    bankMark = score;
    layWater(theme);
}

void GameScene::clearRiver() {
    for (Platform* rival : platformArray)
        rival->disarm();
    hideAll(Platform::bulletArray);
    silenceGuns();

    fadeAway(dropArray);
    fadeAway(platformArray);
    fadeAway(qiziArray);
    fadeAway(moneyArray);
    fadeAway(daojuArray);
}

void GameScene::silenceGuns() {
    bird0->switchGunsOff();
    fadeAway(Hero::bulletArray);
}

void GameScene::restartFlash() {
    stageStart = score;
    flashIn = flashHold = 0;
    flashOut = kOpaque;
    flashLayer->setVisible(true);
}

bool GameScene::whiten() {
    // After the last step flashIn stays at kOpaque, so later calls return false and let the caller
    // go on until restartFlash().
    flashIn = std::min(flashIn + kFlashStep, kOpaque);
    if (flashIn == kOpaque)
        return false;
    holdAllSpawns();
    flashLayer->setOpacity(flashIn);
    return true;
}

void GameScene::fadeFlash(int holdFrames) {
    flashLayer->setOpacity(flashOut);
    if (++flashHold > holdFrames)
        flashOut = std::max(flashOut - kFlashStep, 0);
    flashLayer->setVisible(flashOut > 0);
}
