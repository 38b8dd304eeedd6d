/*
 * Keeps the boat's blood and its timed effects: boost, shield, regeneration, blinking and gunfire.
 * An effect is asked for by setting its frames and a pending flag; updateEffect() then starts what
 * is due, counts down what is active and moves the blood bars. Blood at zero freezes the race, the
 * trailing bar runs down, and the explosion that follows leads through callClear() to the revive
 * offer of GameScene.
 */
#include "Hero.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "GameScene.h"
#include "HeroType.h"
#include "RaceEffects.h"
#include "iTools.h"

using namespace engine;

namespace {

/// The columns of `HeroType::dps` that the race uses.
enum Statistic { kAttack, kHealth, kDefence, kSpeed };

constexpr float kBloodBarWidth = 220;
constexpr float kLeastDamage = 0.2f;

constexpr int kBoostDelay = 25;
constexpr int kEffectDelay = 15;
constexpr int kRegenFrames = 240;
constexpr float kRegenPerFrame = 0.4f;
constexpr int kReviveShieldFrames = 300;

constexpr int kBlinkHalfPeriod = 13;
constexpr int kBlinkFrames = 70;

int statistic(Statistic column) {
    return HeroType::dps[HeroType::heroType][column];
}

/// Counts one frame of a delayed start; true in the frame in which it is due.
bool isDue(bool& pending, int& waited, int delay) {
    // The count goes one past the delay: with kBoostDelay at 25 the boost begins in the 26th
    // update.
    if (!pending || ++waited <= delay)
        return false;
    pending = false;
    waited = 0;
    return true;
}

} // namespace

Hero::Hero(FramePtr frame) : Speedboat(std::move(frame)) {
    isOver = false;
    blood = shownBlood = maxBlood = static_cast<float>(statistic(kHealth) * 100 + 200);
    attack = statistic(kAttack) + 5;
    defence = statistic(kDefence);
    // These are static in GameScene, so building a boat resets the speeds of the race. A speed
    // figure of 5 gives 5 * 20 + 300 = 400, and 800 for maxCarSpeed.
    GameScene::carSpeed = GameScene::carSpeedMax = static_cast<float>(statistic(kSpeed) * 20 + 300);
    GameScene::maxCarSpeed = 2 * GameScene::carSpeedMax;

    addPictures();
    schedule(&Hero::updateEffect);
}

void Hero::addPictures() {
    addWakes();
    boostTrail = transparent(addLooping(this, "jiasu-eff02_01.png", "jiasu1", {46, -55}));
    addHull(HeroType::heroType)->setTag(100);
    boostFlare = transparent(addLooping(this, "jiasu-eff_01.png", "jiasu0", {49, 57}));
    exhaustFlames = addExhaustFlames();
    for (Sprite* flame : exhaustFlames)
        flame->setOpacity(0);

    scrapeSparks = hidden(flipped(addLooping(this, "dfg.png", "moca", size().center())));
}

void Hero::addEffects() {
    pickupEffect =
        hidden(addChildAt(Sprite::fromFrame("eatjin (1).png"), {size().width / 2, size().height - 20}));
    shieldSprite = hidden(addLooping(this, "baohu (1).png", "hudun", hullCenter()));
    regenSprite = hidden(addLooping(this, "Add-blood_01.png", "hphp", hullCenter()));
}

Size Hero::getContentSize0() {
    return carSize[HeroType::heroType];
}

Rect Hero::getMoneyRect() const {
    return Rect::around(position(), {size().width + 200, size().height + 240});
}

void Hero::setBlood(float delta) {
    if (delta < 0) {
        // Defence is taken off before damageShare is applied, and a hit costs at least
        // kLeastDamage. With defence 4 and a share of 1, -10 becomes -6, while -3 would become +1
        // and is held at -0.2.
        delta = std::min((delta + static_cast<float>(defence)) * damageShare, -kLeastDamage);
        hurt = true;
        // A boat that was already empty before this hit must not be left in a hidden phase of the
        // blink.
        if (blood <= 0 && std::exchange(blinking, false))
            setVisible(true);
    }
    blood = std::clamp(blood + delta, 0.0f, maxBlood);
    showBlood();
}

void Hero::takeHit(int damage) {
    blinking = true;
    blinkCount = 0;
    setBlood(static_cast<float>(-damage));
}

void Hero::revive(float share) {
    blood = maxBlood * share;
    // Both flags have to drop, or updateBloodBars() would neither freeze the race nor explode the
    // boat at its next wreck. shownBlood is left to catch up there.
    dying = isOver = false;
    showBlood();
    raiseShield(kReviveShieldFrames);
}

void Hero::startBoost(int frames) {
    boostPending = true;
    boostFrames = frames;
    boostSmall = false;
}

void Hero::startSmallBoost(int frames) {
    startBoost(frames);
    // Set after startBoost(), which clears it. The delay is preset to 24, so the boost begins in
    // the second update from now and not in the 26th.
    boostSmall = true;
    boostDelay = kBoostDelay - 1;
}

void Hero::startShield(int frames) {
    shieldPending = true;
    shieldFrames = frames;
}

void Hero::raiseShield(int frames) {
    shielded = true;
    shieldFrames = frames;
    shieldSprite->setVisible(true);
}

void Hero::cutBoost() {
    if (boostActive)
        boostFrames = 1;
}

void Hero::showCoinPickup() {
    // Coins picked up in quick succession share the effect already playing; clear() resets the
    // pointer when it ends, and the next coin starts a new one.
    if (coinEffect)
        return;
    const auto clear = [this] { std::exchange(coinEffect, nullptr)->removeFromParent(); };
    coinEffect = addOneShot(this, "eatjin (1).png", "eatjin", pickupEffect->position(), call(this, clear), 2);
}

void Hero::showItemPickup() {
    pickupEffect->stopAllActions();
    pickupEffect->setVisible(true);
    pickupEffect->run(sequence(animation("eatdaoju"), hide()));
}

void Hero::updateEffect() {
    updateBlink();
    startDelayedEffects();
    updateBloodBars();
    if (hurt) {
        Sprite* flash = GameScene::uiLayer->flashSprite;
        flash->setOpacity(kOpaque);
        flash->run(sequence(fadeOut(0.15f), call(this, &Hero::callClearColor)));
    }
    countEffectsDown();
}

void Hero::updateBlink() {
    if (!blinking)
        return;
    // A cycle is 26 updates, 13 hidden and then 13 shown. Blinking ends in a shown half only: at
    // count 70 the remainder is 18, which is shown, so it stops there.
    const bool shown = blinkCount % (2 * kBlinkHalfPeriod) >= kBlinkHalfPeriod;
    setVisible(shown && !jumping);
    blinking = !shown || blinkCount < kBlinkFrames;
    ++blinkCount;
}

void Hero::startDelayedEffects() {
    if (isDue(boostPending, boostDelay, kBoostDelay))
        beginBoost();
    if (isDue(shieldPending, shieldDelay, kEffectDelay))
        raiseShield(shieldFrames);
    if (isDue(regenPending, regenDelay, kEffectDelay)) {
        regenActive = true;
        regenFrames = kRegenFrames;
        regenSprite->setVisible(true);
    }
}

void Hero::updateBloodBars() {
    // The trailing bar can touch 0 just ahead of the last drop of blood, which must still sink the boat.
    if (shownBlood == blood && blood > 0)
        return;
    // std::exchange() lets the freeze through once for a wreck, until revive() clears dying.
    if (blood <= 0 && !std::exchange(dying, true))
        GameScene::gameLayer->freezeForWreck();

    shownBlood = trailAfter(shownBlood, blood);
    // The explosion waits for the trailing bar to run down to 1, and isOver keeps it from being
    // repeated.
    if (shownBlood <= 1 && blood <= 0 && !isOver) {
        GameScene::isOver = isOver = true;
        explode();
    }
    showBlood();
}

void Hero::countEffectsDown() {
    if (regenActive) {
        // A full run gives up to 240 * 0.4 = 96 blood. A boat at zero gets none, as that would
        // undo its wreck.
        if (blood > 0)
            setBlood(kRegenPerFrame);
        regenActive = --regenFrames > 0;
        regenSprite->setVisible(regenActive);
    }
    if (shielded) {
        shielded = --shieldFrames > 0;
        shieldSprite->setVisible(shielded);
    }
    if (boostActive && --boostFrames <= 0)
        endBoost();
    if (firing) {
        if (--fireFrames % 60 == 0)
            iTools::playEffect("Sound/fire.ogg");
        firing = fireFrames > 0;
        if (!firing)
            switchGunsOff();
    }
}

void Hero::beginBoost() {
    RaceHud& hud = *GameScene::uiLayer;
    boostActive = true;
    hud.showSpeedLines(true);
    for (Sprite* flame : exhaustFlames)
        flame->setOpacity(kOpaque);
    if (boostSmall)
        return;

    boostFlare->setOpacity(kOpaque);
    boostTrail->setOpacity(kOpaque);
    GameScene::gameLayer->boostHighFrames = boostFrames;
    hud.boostOverlay->stopAllActions();
    hud.boostOverlay->run(fadeIn(0.5f));
    hud.boostOverlay->run(forever(animation("chejia")));
}

void Hero::endBoost() {
    GameScene& race = *GameScene::gameLayer;
    boostActive = false;
    race.boostHighFrames = 0;
    // The jump card's rush is followed by an ordinary one.
    if (std::exchange(race.isJumpCard, false)) {
        // isJumpCard is already cleared, so the end of this second boost does not start a third.
        // boostActive is false too, so the 500 frames are not counted until beginBoost().
        startShield(485);
        startBoost(500);
    }

    // A small boost leaves the flare transparent, so its opacity tells whether the overlay was
    // faded in.
    if (boostFlare->opacity() == kOpaque)
        GameScene::uiLayer->boostOverlay->run(fadeOut(0.5f));
    GameScene::uiLayer->showSpeedLines(false);
    for (Sprite* effect : {exhaustFlames[0], exhaustFlames[1], boostFlare, boostTrail})
        effect->setOpacity(0);
}

void Hero::showBlood() const {
    setBarWidth(GameScene::uiLayer->bloodBar, blood / maxBlood * kBloodBarWidth);
    setBarWidth(GameScene::uiLayer->trailBar, shownBlood / maxBlood * kBloodBarWidth);
}

void Hero::explode() {
    iTools::playEffect("Sound/baozha1.ogg");
    addExplosion(call(this, &Hero::callClear));
}

void Hero::callClear(Node* explosion) {
    explosion->removeFromParent();
    GameScene::gameLayer->gamefuhuo();
}
