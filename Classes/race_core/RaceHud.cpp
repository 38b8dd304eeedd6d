/*
 * Builds the race's display once, in the constructor, and then changes it on request. The add
 * methods create the pictures, labels and gauges and keep pointers to those that change later, so
 * they must have run before the other methods are used. Boss bars, signs and tips move by timed
 * actions that go on after the call has returned. Tips share one bar and the flag tipSliding,
 * which is set when a slide starts and cleared by the slide's last action.
 */
#include "RaceHud.h"

#include "Engine.h"
#include "RaceEffects.h"
#include "River.h"

using namespace engine;

namespace {

constexpr int kBoardZ = 10;
constexpr Vec2 kCenter(kScreenWidth / 2, kScreenHeight / 2);
constexpr Vec2 kTopLeft(0, 1);
constexpr Vec2 kLeft(0, 0.5f);
constexpr Vec2 kRight(1, 0.5f);
constexpr Vec2 kComboCenter(480, 810);
constexpr Vec2 kBannerCenter(270, 680);
constexpr Vec2 kTipWaiting(-540, 500);

/// A sign's picture has the size that it grows to, so that it stays sharp.
constexpr float kSignGrowth = 1.8f;

} // namespace

RaceHud::RaceHud() {
    addScreenEffects();
    addBloodBars();
    addBoards();
    addEnergyBar();
    addLabels();
    addBanner();
    countdownSprite = addChildAt(Sprite::fromFrame("daojishi-3.png"), kCenter, kOverlayZ);
    addSignsAndTip();
}

void RaceHud::addScreenEffects() {
    addChildAt(Sprite::fromFile(kVignette), kCenter);
    flashSprite = transparent(addChildAt(Sprite::fromFile(kHitFlash), kCenter));
    // The two pictures mirror each other about the middle of the screen: 79 and 461 add up to its
    // width of 540.
    speedLines = {addLooping(this, "dfg.png", "shan00", {79, 480}),
                  flipped(addLooping(this, "dfg.png", "shan00", {461, 480}))};
    showSpeedLines(false);
    boostOverlay = addChildAt(Sprite::fromFrame("dfg.png"), kCenter);
}

void RaceHud::addBloodBars() {
    const auto addBar = [this](const char* file, Vec2 corner) {
        return addChildAt(anchored(Sprite::fromFile(file), kTopLeft), corner, kBoardZ);
    };
    addChildAt(anchored(Sprite::fromFrame("2.png"), kTopLeft), {0, 955}, kBoardZ);
    trailBar = addBar("bloody_yellow.png", {10, 949});
    bloodBar = addBar("bloody.png", {10, 949});
    // The board waits 400 above its place in the race, at 1325 instead of 925, until slideBossBars
    // brings it down.
    bossBoard = addChildAt(Sprite::fromFile("Boss-blood_board.png"), {326, 1325}, kBoardZ);
    bossBloodTrail = addBar("Boss_blood_yellow.png", {209, 1349});
    bossBloodBar = addBar("Boss_blood.png", {209, 1371});
}

void RaceHud::addBoards() {
    addChildAt(Sprite::fromFrame("4.png"), {80, 890}, kBoardZ);
    addChildAt(Sprite::fromFrame("106.png"), {80, 895}, kBoardZ);
    addChildAt(Sprite::fromFrame("score_board0.png"), {75, 845}, kBoardZ);
    comboGlow = hidden(addLooping(this, "guang_01.png", "guan0", kComboCenter, kBoardZ));
    addChildAt(Sprite::fromFrame("combo_board.png"), kComboCenter, kBoardZ);
    addChildAt(Sprite::fromFrame("nexttarget.png"), {461, 700}, kBoardZ);
    comboRing = addChildAt(
        ProgressTimer::radial(Sprite::fromFile("combo.png"), ProgressTimer::Sweep::CounterClockwise),
        kComboCenter, kBoardZ);
}

void RaceHud::addEnergyBar() {
    weaponGlow = hidden(addLooping(this, "comb-gun1_01.png", "guan2", {265, 48}, kBoardZ));
    weaponGlow->setScale(0.6f);
    addChildAt(Sprite::fromFile("wuqitiao_R.png"), {358, 59}, kBoardZ);
    addChildAt(flipped(Sprite::fromFile("wuqitiao_R.png")), {183, 59}, kBoardZ);

    // The two halves get separate pictures, since one of them is mirrored.
    const auto line = [] { return Sprite::fromFile("wuqi_powerline_R.png"); };
    energyBar = {addChildAt(ProgressTimer::bar(line(), {1, 0}), {358, 55}, kBoardZ),
                 addChildAt(ProgressTimer::bar(flipped(line()), {0, 0}), {183, 55}, kBoardZ)};
}

void RaceHud::addLabels() {
    coinLabel = addChildAt(anchored(BitmapLabel::create("0", "daoju_num.fnt"), kLeft), {50, 896}, 12, 16);
    comboLabel = addChildAt(BitmapLabel::create("X0", "combo-num.fnt"), {480, 821}, kBoardZ);
    targetLabel =
        addChildAt(anchored(BitmapLabel::create("0", "mubiaojuli-num.fnt"), kRight), {486, 689}, kBoardZ);
    scoreLabel = addChildAt(anchored(BitmapLabel::create("0", "score_num.fnt"), kLeft), {15, 851}, kBoardZ);
    dashLabel = addChildAt(BitmapLabel::create("0", "mubiaojuli-num.fnt"), {490, 360}, kBoardZ);
}

void RaceHud::addBanner() {
    const auto addHidden = [this](const std::string& frame, Vec2 position) {
        return hidden(addChildAt(Sprite::fromFrame(frame), position, kOverlayZ));
    };
    // One z below the banner but above the boards, so it darkens the race and not the banner
    // itself.
    bannerDim = hidden(addChildAt(ColorLayer::create(kBlack, 120, Size(640, 960)), {-50, 0}, kOverlayZ - 1));
    bannerSprites = {addHidden("chengjiutiaochu_07.png", kBannerCenter),
                     addHidden("chengjiutiaochu_11.png", kBannerCenter),
                     addHidden("chengjiutiaochu_11.png", kBannerCenter)};
    for (int index = 0; index < kAchievementCount; ++index)
        achievementNameSprites[index] = addHidden(formatted("name_%02d.png", index + 1), {270, 700});
}

void RaceHud::addSignsAndTip() {
    // The order must be that of Sign, whose value is the index here: OhNo is 4 and picks ohno.png.
    // They start transparent because flashSign fades them in.
    for (const char* file :
         {"good.png", "great.png", "perfect.png", "wonderful.png", "ohno.png", "watch.png"})
        praiseSprites.push_back(transparent(addChildAt(Sprite::fromFile(file), {100, 480}, kOverlayZ)));

    tipBar = addChildAt(ColorLayer::create(kBlack, 120, Size(540, 100)), kTipWaiting, kOverlayZ);
    tipLabel =
        tipBar->addChildAt(TextLabel::create("", "Arial", 30, {500, 200}, Align::Left), {270, -20}, 90);
}

void RaceHud::showSpeedLines(bool shown) {
    for (Sprite* lines : speedLines)
        lines->setVisible(shown);
}

void RaceHud::setEffectsPaused(bool paused) {
    for (Sprite* effect : {weaponGlow, comboGlow, speedLines[0], speedLines[1], boostOverlay})
        paused ? effect->pause() : effect->resume();
}

// Both halves get the same value, so energy() need read just one; the glow appears once that gauge
// reports 100.
void RaceHud::setEnergy(float percentage) {
    for (ProgressTimer* half : energyBar)
        half->setPercentage(percentage);
    weaponGlow->setVisible(energy() >= 100);
}

// The targets are absolute, so asking twice for the same direction leads to the same place.
void RaceHud::slideBossBars(bool in) {
    const float above = in ? 0 : 400;
    bossBoard->run(moveTo(0.5f, {326, 925 + above}));
    for (Sprite* bar : {bossBloodTrail, bossBloodBar})
        bar->run(moveTo(0.5f, {209, 949 + above}));
}

void RaceHud::flashSign(Sign sign, float y, float hold) {
    Sprite* picture = praiseSprites[static_cast<size_t>(sign)];
    picture->setScale(1 / kSignGrowth);
    picture->setAnchor({0, 0});
    picture->setPosition({5, y});
    picture->run(together(scaleTo(0.5f, 1.0f), moveBy(1.5f, {50, 100}), glimpse(hold)));
}

void RaceHud::restartSign(Sign sign, float y) {
    praiseSprites[static_cast<size_t>(sign)]->stopAllActions();
    flashSign(sign, y);
}

void RaceHud::slideTipIn(const std::string& text) {
    tipLabel->setText(text);
    slideTip({10, 500}, {0, 500});
}

void RaceHud::showTip(const std::string& text) {
    tipBar->setPosition(kTipWaiting);
    slideTipIn(text);
}

// Both moves have the same target, so the bar stands still in the second, but tipSliding stays
// true for the whole 0.7 seconds.
void RaceHud::slideTipOut(Vec2 destination) {
    slideTip(destination, destination);
}

void RaceHud::slideTip(Vec2 first, Vec2 second) {
    tipSliding = true;
    // This also drops the end call of an earlier slide, which would otherwise clear tipSliding
    // while the new one is under way.
    tipBar->stopAllActions();
    tipBar->run(sequence(moveTo(0.5f, first), moveTo(0.2f, second), call(this, &RaceHud::callbackjiaoxue)));
}
