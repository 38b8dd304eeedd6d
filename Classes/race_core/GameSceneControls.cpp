/*
 * Builds the race's buttons and turns touches, tilt and presses into lane steps, jumps, weapon
 * fire and dashes. The steering buttons and the tilt meet in stepLane, which starts a step only if
 * none is under way and the target lane exists. In the tutorial a button press or swipe must also
 * be accepted by its lesson function before it takes effect. Checks come before anything is spent,
 * so a refused press costs neither the weapon's charge nor a dash.
 */
#include "GameScene.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "HeroType.h"
#include "RaceEffects.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kControlsZ = 12;
// Centred on about (75, 82), where addControls places the steer pad's picture, so the two have to
// be moved together.
constexpr Rect kLeftButtonArea(0, 7, 151, 151);
constexpr float kLeastSwipe = 8;
constexpr float kLeastTilt = 0.3f;
constexpr float kLaneStepSeconds = 0.1f;

/// How far the river shifts against each lane step.
constexpr int kRiverShift = 25;

constexpr int kDashFrames = 520;
// Fifteen frames fewer than the boost it is started with.
constexpr int kDashShieldFrames = 505;
constexpr int kLessonExtraFire = 100;

Sprite* dimmed(Sprite* picture, int opacity) {
    picture->setOpacity(opacity);
    return picture;
}

} // namespace

void GameScene::addControls() {
    weaponButton =
        MenuItem::create(Sprite::fromFrame("wuqi_hui.png"), dimmed(Sprite::fromFrame("wuqi_hui.png"), 120),
                         {this, &GameScene::callbackSkill});
    weaponButton->setScale(0.8f);
    addMenu(weaponButton, {270, 48}, 10);

    pauseMenu = addMenu(
        MenuItem::fromFrames("pause_button01.png", "pause_button02.png", {this, &GameScene::callbackPause}),
        {499, 910}, kControlsZ);
    // The pause menu and the steering start out disabled. unfreeze turns the steering on, while
    // callbackKaish3 decides about the pause menu.
    pauseMenu->setEnabled(false);

    rightButton = MenuItem::fromFiles("right01.png", "right02.png", {this, &GameScene::callbackright});
    rightButton->setEnabled(false);
    addMenu(anchored(rightButton, {0, 0.5f}), {390, 82}, kControlsZ);
    steerPad = uiLayer->addChildAt(Sprite::fromFile("left01.png"), {75, 82}, kControlsZ);
    steerPadPressed =
        uiLayer->addChildAt(anchored(Sprite::fromFile("left02.png"), {1, 0}), {150, 7}, kControlsZ);
    showLeftPressed(false);

    dashButton = MenuItem::create(
        Sprite::fromFile("JS-Button01.png"), dimmed(Sprite::fromFile("JS-Button02.png"), 128),
        dimmed(Sprite::fromFile("JS-Button03.png"), 128), {this, &GameScene::callbackjineng0});
    addMenu(dashButton, {490, 420}, kControlsZ);
    showDashStock();

    setTouchMode(TouchMode::Swallowing);
    setKeysEnabled(true);
}

Menu* GameScene::addMenu(MenuItem* item, Vec2 position, int z) {
    item->setPosition(position);
    return uiLayer->addChild(Menu::create({item}), z);
}

bool GameScene::takesInput() const {
    return isDIanhua && (m_phase == Phase::Running || m_phase == Phase::Lesson);
}

bool GameScene::onTouchBegan(const Touch& touch) {
    if (isOnLeftButton(touch.location))
        showLeftPressed(true);
    if (inTutorial())
        lessonOnTouch();
    return true;
}

void GameScene::onTouchEnded(const Touch& touch) {
    showLeftPressed(false);
    // Only the place where the touch ends counts for the left button. A finger that slides onto it
    // still steps left, and an upward swipe that ends on it does not jump.
    if (isOnLeftButton(touch.location))
        callbackleft();
    else if (touch.location.y - touch.start.y > kLeastSwipe && (!inTutorial() || lessonOnSwipe()))
        jump();
}

void GameScene::onAcceleration(const Acceleration& sample) {
    if (bird0->laneMoving) {
        // previousTilt is not updated during a step, so the reference becomes the last sample
        // taken before or at its start.
        tiltReference = previousTilt;
        return;
    }
    const float tilt = previousTilt = sample.x;
    const int direction = tilt > kLeastTilt ? 1 : tilt < -kLeastTilt ? -1 : 0;
    // After a step right at 0.5, a sample of 0.4 is easing back and is ignored, while 0.5 or more
    // steps again. The reference stays at 0.5 until the tilt reaches it again, or drops to 0.3 or
    // less, or goes over to the other side. This keeps the return of the device to level from
    // causing further steps.
    const bool easingBack = direction > 0 ? tilt < tiltReference : direction < 0 && tilt > tiltReference;
    if (easingBack)
        return;
    tiltReference = tilt;
    if (direction != 0)
        stepLane(direction);
}

bool GameScene::isOnLeftButton(Vec2 point) const {
    // The left pad is a plain picture with no enabled state, so the right button's state stands
    // for both.
    return rightButton->isEnabled() && kLeftButtonArea.contains(point);
}

void GameScene::showLeftPressed(bool pressed) {
    steerPad->setOpacity(pressed ? 0 : kOpaque);
    steerPadPressed->setOpacity(pressed ? kOpaque : 0);
}

void GameScene::callbackleft() {
    if (takesInput() && (!inTutorial() || lessonOnLeftButton()))
        stepLane(-1);
}

void GameScene::callbackright() {
    if (takesInput() && (!inTutorial() || lessonOnRightButton()))
        stepLane(1);
}

void GameScene::stepLane(int direction) {
    const int lane = bird0->lane + direction;
    if (bird0->laneMoving || lane < 0 || lane >= kLaneCount)
        return;
    // Blocks further steps until endLaneStep. The lane number also changes only there, so code
    // that compares lanes works with the old lane while the boat moves.
    bird0->laneMoving = true;
    // One lane left of the middle shifts the river by +25, one lane right of it by -25.
    run(moveTo(kLaneStepSeconds, {kRiverShift * (kMiddleLane - lane), 0}));
    bird0->run(
        sequence(moveTo(kLaneStepSeconds, {laneX(lane), bird0->y()}),
                 call(this, direction > 0 ? &GameScene::callClearAction0 : &GameScene::callClearAction1)));
}

void GameScene::endLaneStep(int direction) {
    bird0->laneMoving = false;
    bird0->lane += direction;
    if (inTutorial())
        lessonOnLaneStep();
}

void GameScene::jump() {
    // Tests and sets the flag in one go, so a second swipe during a jump does nothing.
    if (std::exchange(bird0->jumping, true))
        return;
    bird0->setVisible(false);
    jumpBoat->setVisible(true);
    jumpSplash->setVisible(true);
    jumpBoat->run(
        sequence(animation(formatted("tiao%d", HeroType::heroType)), call(this, &GameScene::callClearTiao)));
    // callClearTiao hides the splash without stopping it, so a rest of the previous animation may
    // still be running here.
    jumpSplash->stopAllActions();
    jumpSplash->run(animation("tiaoshui"));
}

void GameScene::callClearTiao() {
    bird0->jumping = false;
    bird0->setVisible(true);
    jumpBoat->setVisible(false);
    jumpSplash->setVisible(false);
}

void GameScene::callbackSkill() {
    // The exchange has to stay last. It empties energyFull when evaluated, so a press refused by
    // the earlier conditions leaves the charge untouched.
    if (!takesInput() || (inTutorial() && !lessonOnWeaponButton()) ||
        !std::exchange(bird0->energyFull, false))
        return;
    iTools::playEffect("Sound/skill.ogg");
    uiLayer->setEnergy(0);
    int frames = std::max(FireTime, 0);
    earn(frames, inTutorial() ? kLessonExtraFire : 0);
    bird0->startFiring(frames);
}

void GameScene::callbackjineng0() {
    // The countdown after a pause or a revive takes a dash too, which starts when the race goes on.
    const bool offered = takesInput() || (raceStarted && m_phase == Phase::Countdown);
    if (!offered || (inTutorial() && !lessonOnDashButton()) || !canDash() || daoju4Count < 1)
        return;
    --daoju4Count;
    showDashStock();
    bird0->startBoost(kDashFrames);
    bird0->startShield(kDashShieldFrames);
}

bool GameScene::canDash() const {
    // A boost that is only about to start counts too, or a double tap would spend two dashes on one.
    return !isJumpCard && !bird0->boostActive && !bird0->boostPending;
}

void GameScene::showDashStock() {
    dashButton->setEnabled(daoju4Count > 0);
    uiLayer->dashLabel->setText(std::to_string(daoju4Count));
}
