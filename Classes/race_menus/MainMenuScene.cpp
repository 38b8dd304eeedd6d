/*
 * Builds the main menu and leads from it to the other screens. Its entrance runs in steps: the
 * title drops in while the menu shrinks to size, and `callzi` then starts the lasting motions. The
 * settings panel lies under the bottom edge until `setSettingsOpen` raises it; menu and panel take
 * touches in turn, never both. Leaving for a screen replaces this scene, while exit and more games
 * are passed to the host's activity.
 */
#include "MainMenuScene.h"

#include "AboutScene.h"
#include "BuyGood.h"
#include "Chengjiu.h"
#include "Engine.h"
#include "GameScene.h"
#include "HelpScene.h"
#include "HeroType.h"
#include "Motions.h"
#include "Settings.h"
#include "Shop.h"
#include "core/Host.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr char kMenuMusic[] = "Sound/menumusic1.mp3";
constexpr char kBackdrop[] = "tuvolengarisomp.png";

/// The backdrop of the hangar, the help and the achievements, to which the menu leads.
constexpr char kNextBackdrop[] = "ui_bg.png";

constexpr int kTitleZ = 1;
constexpr int kMenuZ = 2;
constexpr int kBubbleZ = 100;
constexpr int kBackgroundTag = 45;
constexpr int kMenuTag = 39;

constexpr Vec2 kTitleRest(270, 680);
constexpr float kPanelTravel = 200;
constexpr int kFramesBetweenBubbleJumps = 180;

/// Where the stretch of the top edge begins within which an emitter jumps about.
float bubbleBand(size_t emitter) {
    // The third emitter (index 2) starts at 310 and, with up to 119 added in `step`, stays within
    // 310 to 429.
    return 10.0f + 150 * emitter;
}

// Takes the function and not a finished scene, so the next screen is built only once its button is
// pressed.
void fadeOverTo(Scene* (*screen)()) {
    iTools::playClick();
    Director::shared().replaceScene(screen(), Transition::fade(0.5f));
}

} // namespace

bool MainMenuScene::init() {
    if (iTools::isMusic2)
        audio::playMusic(kMenuMusic);
    GameScene::gameState = GameState::MainMenu;
    GameScene::isDIanhua = false;
    // Tells the help and about pages that no race lies beneath them, so that they come back here
    // by building a new menu.
    GameScene::intoGame = false;
    countDay();

    addFile(this, kBackdrop, kScreenCenter)->setTag(kBackgroundTag);
    addAnimated(this, "fengmian-chuan_01a.png", "fengsai", {270, 420});
    Sprite* titleSprite = addFrame(this, "ban5.png", {kTitleRest.x, 1460}, kTitleZ);
    // `callzi` also rocks `playItem`, which `addMenu` creates further down; the 0.8 second drop
    // leaves time for that.
    titleSprite->run(sequence(moveTo(0.8f, kTitleRest), call(this, &MainMenuScene::callzi)));
    addSettingsPanel();
    addMenu();
    for (size_t emitter = 0; emitter < bubbleEmitters.size(); ++emitter) {
        bubbleEmitters[emitter] = addChildAt(ParticleSystem::fromFile("qipao01.plist"),
                                             {bubbleBand(emitter), kScreenSize.height}, kBubbleZ);
    }

    setTouchMode(TouchMode::Swallowing);
    setTouchEnabled(true);
    setKeysEnabled(true);
    schedule(&MainMenuScene::step);
    // The pictures that the next screens show first are readied while the player is still on the
    // menu.
    TextureCache::shared().preload(kNextBackdrop);
    HelpScene::preload();
    return true;
}

void MainMenuScene::preload() {
    TextureCache::shared().preload(kBackdrop);
}

int MainMenuScene::getGameTime() {
    return localTime().tm_mday;
}

void MainMenuScene::gameYidongExit() {
    callHost({Settings::shared().raceActivityClass, "exitGame"});
}

void MainMenuScene::jGameMoreGame() {
    callHost({Settings::shared().raceActivityClass, "moreGame"});
}

void MainMenuScene::countDay() {
    const int today = getGameTime();
    // Counts a day at most once while the date stays the same: with `gameDay` 3 and `dangday` 14,
    // a visit on the 15th gives 4 and 15, and a second visit that day changes nothing. A `gameDay`
    // of 0 means that no day has been counted yet, so the first visit counts whatever the date.
    if (gameDay == 0 || today != dangday) {
        gameDay = Shop::raised(gameDay);
        dangday = today;
    }
}

void MainMenuScene::addMenu() {
    m_menu = addChild(Menu::create(), kMenuZ, kMenuTag);
    const auto add = [this](const char* normal, const char* pressed, Vec2 position,
                            void (MainMenuScene::*handler)()) {
        return m_menu->addChildAt(MenuItem::fromFrames(normal, pressed, {this, handler}), position);
    };
    playItem = add("fengmian (17).png", "fengmian (19).png", {271, 117}, &MainMenuScene::callbackPlayer);
    add("fengmian (18).png", "fengmian (20).png", {55, 48}, &MainMenuScene::callbackHelp);
    add("fengmian (1).png", "fengmian (14)fengmian (14).png", {55, 144}, &MainMenuScene::callbackShezhi);
    add("ban7.png", "ban8.png", {60, 903}, &MainMenuScene::callbackExit);
    add("fengmian (10).png", "gantan.png", {485, 48}, &MainMenuScene::callbackAbout);
    add("ach01.png", "ach02.png", {485, 160}, &MainMenuScene::callbackChengjiu);
    add("more (1).png", "more (2).png", {490, 300}, &MainMenuScene::callbackMore);

    m_menu->setAnchor({1, 1});
    // Starts at double size and, after 0.2 seconds, shrinks to normal within half a second.
    m_menu->setScale(2.0f);
    m_menu->run(sequence(delay(0.2f), scaleTo(0.5f, 1.0f)));
}

void MainMenuScene::addSettingsPanel() {
    // Starts at 160 - 200 = -40, so that raising it by `kPanelTravel` brings it to 160.
    settingLayer = addChildAt(make<Node>(), {12, 160 - kPanelTravel});
    settingLayer->setVisible(false);
    addFrame(settingLayer, "setting-bg.png", {0, -50})->setAnchor({0, 0});

    m_switches = settingLayer->addChild(Menu::create());
    m_switches->setEnabled(false);
    m_switches->addChildAt(
        MenuItem::fromFrames("sound02_01.png", "sound02_02.png", {this, &MainMenuScene::callOpenSound}),
        {42, 176});
    m_switches->addChildAt(
        MenuItem::fromFrames("music02_01.png", "music02_02.png", {this, &MainMenuScene::callOpenMusic}),
        {42, 76});
    soundOffMark = addFrame(settingLayer, "jinzhi.png", {42, 176});
    musicOffMark = addFrame(settingLayer, "jinzhi.png", {42, 96});
    refreshOffMarks();
}

void MainMenuScene::callzi(Node* title) {
    // One pulse takes 0.9 seconds, down to 0.8 of the size and back, and repeats for as long as
    // the title is there.
    title->run(forever(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.4f, 1.0f))));
    rock(playItem);
}

void MainMenuScene::step() {
    // The emitters stay put for 180 calls, about three seconds at 60 frames a second, and then all
    // jump at once.
    if (++stepCount % kFramesBetweenBubbleJumps != 0)
        return;
    for (size_t emitter = 0; emitter < bubbleEmitters.size(); ++emitter)
        bubbleEmitters[emitter]->setPosition({bubbleBand(emitter) + randomBelow(120), 1060});
}

void MainMenuScene::callbackPlayer() {
    iTools::playClick();
    // Play starts the hangar with the first boat selected, whereas `callShow1` leaves the
    // selection as it is.
    HeroType::heroType = 0;
    Director::shared().replaceScene(HeroType::scene());
}

void MainMenuScene::callShow1() {
    Director::shared().replaceScene(HeroType::scene(), Transition::slideFromRight(0.5f));
}

void MainMenuScene::callbackShop() {
    fadeOverTo(&BuyGood::scene);
}

void MainMenuScene::callbackHelp() {
    fadeOverTo(&HelpScene::scene);
}

void MainMenuScene::callbackAbout() {
    fadeOverTo(&AboutScene::scene);
}

void MainMenuScene::callbackChengjiu() {
    fadeOverTo(&Chengjiu::scene);
}

void MainMenuScene::callbackExit() {
    iTools::playClick();
    gameYidongExit();
}

void MainMenuScene::callbackMore() {
    iTools::playClick();
    jGameMoreGame();
}

void MainMenuScene::setSettingsOpen(bool open) {
    // The panel moves by a distance and not to a place, so a repeated request has to stop here; a
    // second opening would lift it another 200.
    if (std::exchange(settingOpen, open) == open)
        return;
    settingLayer->setVisible(true);
    settingLayer->run(moveBy(0.5f, {0, open ? kPanelTravel : -kPanelTravel}));
    // While the panel is up, the menu's buttons do not react.
    m_menu->setTouchEnabled(!open);
    // The lowered panel stays drawn beneath the menu, and its switches peek out below the help button.
    m_switches->setEnabled(open);
}

void MainMenuScene::callOpenMusic() {
    iTools::isMusic2 = !iTools::isMusic2;
    // The switch has already been turned, so `iTools::stopMusic` would do nothing here when music
    // goes off; the audio call is made directly.
    iTools::isMusic2 ? audio::playMusic(kMenuMusic) : audio::stopMusic();
    refreshOffMarks();
    Shop::saveToRMS_isBuy(0);
}

void MainMenuScene::callOpenSound() {
    iTools::isSound0 = !iTools::isSound0;
    refreshOffMarks();
    Shop::saveToRMS_isBuy(0);
}

// Has to run after each change of a switch, since the marks do not follow the switches by
// themselves.
void MainMenuScene::refreshOffMarks() {
    soundOffMark->setVisible(!iTools::isSound0);
    musicOffMark->setVisible(!iTools::isMusic2);
}
