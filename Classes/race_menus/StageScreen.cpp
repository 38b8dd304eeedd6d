/*
 * Gathers the loading, buttons and scene changes that the two stage screens share. A derived
 * screen passes its sheet to the constructor, builds itself in `init`, and leaves through
 * `startRace` or `goBackTo`.
 */
#include "StageScreen.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "GameScene.h"
#include "MainScene.h"
#include "iTools.h"

using namespace engine;

// Runs before the derived screen's `init`, so the frames are there when that adds its sprites.
StageScreen::StageScreen(const std::string& sheet) {
    FrameCache::shared().addSheet("fengmian.plist");
    FrameCache::shared().addSheet(sheet);
    Singleton<AnimationLibrary>::getInstance()->loadAnimations("fengz.xml");
    GameScene::gameState = GameState::OtherScreen;
    MainScene::preloadAnyStage();
}

Menu* StageScreen::addMenu() {
    // Both buttons name virtual methods, so a press reaches the derived screen's override.
    Menu* menu = addChild(Menu::create());
    menu->addChildAt(MenuItem::fromFrames("62.png", "68.png", {this, &StageScreen::backCallback}), {40, 15});
    menu->addChildAt(MenuItem::fromFrames("63.png", "67.png", {this, &StageScreen::callPlay}), {500, 15});
    return menu;
}

TextLabel* StageScreen::addYellowText(const std::string& text, float fontSize, Size box, Vec2 position) {
    auto* label = addChildAt(TextLabel::create(text, "Arial", fontSize, box), position);
    label->setColor({255, 255, 0});
    return label;
}

// With a `passLevel` of 2, stages 0 to 2 are open and stage 3 is locked.
bool StageScreen::isLocked(int stage) {
    return stage > GameScene::passLevel;
}

void StageScreen::startRace(int stage) {
    iTools::playEffect("Sound/carsure2.ogg");
    // The race scene's builder takes no argument; the choice travels in this static field.
    GameScene::levelID = stage;

    // The stage pictures are of no more use. The race scene brings back the sheets of all live screens, and
    // finds its own largest pictures ready.
    MainScene::preload();
    purgePictures();

    iTools::stopMusic();
    Director::shared().replaceScene(MainScene::scene(), Transition::tilesToTopRight(1.0f));
}

void StageScreen::goBackTo(Scene* (*screen)()) {
    iTools::playClick();
    Director::shared().replaceScene(screen(), Transition::slideFromLeft(0.5f));
}
