/*
 * Lets the player browse the stages and start one. `levelType` is the single source for what is
 * shown: the arrows and swipes change it through `changeStage`, and `showStage` then refreshes
 * picture, title, description and lock together. Locked stages can be looked at, but `callPlay`
 * refuses to start them.
 */
#include "HeroLevel.h"

#include "Engine.h"
#include "GameScene.h"
#include "HeroType.h"
#include "Stages.h"
#include "iTools.h"

using namespace engine;

namespace {
constexpr Vec2 kPicturePosition(270, 530);
constexpr Size kTextBox(160, 100);
constexpr float kFontSize = 14;
constexpr int kPressedOpacity = 128;
constexpr float kSwipeTravel = 20;
constexpr float kLowestSwipe = 180;
} // namespace

bool HeroLevel::init() {
    GameScene::isDIanhua = false;
    // A remembered stage is lowered to `passLevel`: 5 with a `passLevel` of 3 opens on 3. A
    // nonzero `overLevel0` overrides that with index 2.
    levelType = GameScene::overLevel0 != 0 ? 2 : std::min(levelType, GameScene::passLevel);

    addFile(this, "guanbg.png", kScreenCenter);
    m_stagePicture = addChildAt(Sprite::create(), kPicturePosition);
    // The pressable area is measured on the frame, as the stage picture itself has no image until
    // `showStage`.
    pictureRect = addFrame(this, "18.png", kPicturePosition)->boundingBox();
    pictureRect.height -= 20;

    Menu* menu = addMenu();
    addArrow(menu, -1, {this, &HeroLevel::callbackLeftButton});
    addArrow(menu, 1, {this, &HeroLevel::callbackRightButton});
    descriptionLabel = addYellowText("", kFontSize, kTextBox, {kScreenCenter.x, 100});
    titleLabel = addYellowText("", kFontSize, kTextBox, {kScreenCenter.x, 870});
    lockSprite = addFrame(this, "carbg (5).png", kPicturePosition);
    showStage();

    setTouchEnabled(true);
    setKeysEnabled(true);
    return true;
}

void HeroLevel::addArrow(Menu* menu, int direction, Callback handler) {
    Sprite* normal = Sprite::fromFrame("101.png");
    Sprite* pressed = Sprite::fromFrame("102.png");
    normal->setFlipX(direction > 0);
    pressed->setFlipX(direction > 0);
    menu->addChildAt(MenuItem::create(normal, pressed, std::move(handler)),
                     kPicturePosition + Vec2(140 * direction, 0));
}

bool HeroLevel::onTouchBegan(const Touch& touch) {
    if (pictureRect.contains(touch.location))
        m_stagePicture->setOpacity(kPressedOpacity);
    // Touches beside the picture are accepted as well, since a swipe has to begin there.
    return true;
}

void HeroLevel::onTouchEnded(const Touch& touch) {
    m_stagePicture->setOpacity(kOpaque);
    const float travel = touch.location.x - touch.start.x;
    // Where the touch began decides: a press that starts on the picture plays even if the finger
    // slides off it. Other touches change the stage only after more than 20 sideways, ending above
    // y = 180.
    if (pictureRect.contains(touch.start))
        callPlay();
    else if (std::abs(travel) > kSwipeTravel && touch.location.y > kLowestSwipe)
        changeStage(travel > 0 ? 1 : -1);
}

void HeroLevel::onTouchCancelled(const Touch&) {
    m_stagePicture->setOpacity(kOpaque);
}

void HeroLevel::changeStage(int step) {
    iTools::playClick();
    // Adding the count keeps a step back from going negative: with twelve stages, 0 leads to 11,
    // and 11 leads on to 0.
    levelType = (levelType + step + kStageCount) % kStageCount;
    showStage();
}

void HeroLevel::showStage() {
    // Indices start at 0, while pictures and titles count from 1.
    m_stagePicture->setFrame(formatted("guan (%d).png", levelType + 1));
    titleLabel->setText(formatted("第%d关", levelType + 1));
    descriptionLabel->setText(kStages[levelType].description);
    lockSprite->setVisible(isLocked(levelType));
}

void HeroLevel::callPlay() {
    if (isLocked(levelType))
        iTools::playEffect("Sound/err.ogg");
    else
        startRace(levelType);
}

void HeroLevel::backCallback() {
    goBackTo(&HeroType::scene);
}
