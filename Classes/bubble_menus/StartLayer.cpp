/*
 * Sets up the title screen and answers its input. After the background, init reseeds the random
 * numbers and turns on keys and touch, then starts the figures and adds the buttons last. A tap
 * skips the intro, while the back key saves and passes the exit on to Pay. Two globals steer the
 * buttons: g_bAllowedExit holds back Start until the transition has finished, and g_bAllowedMusic
 * is what the music toggle mirrors.
 */
#include "StartLayer.h"

#include "Engine.h"
#include "MenuParts.h"
#include "MyMenu.h"
#include "ParticleManager.h"
#include "Pay.h"
#include "RoomLayer.h"
#include "SavePoint.h"
#include "UserData.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 9999;
constexpr float kSwipeTravel = 21; ///< A touch that travels less is a tap.
constexpr float kMoreGamesWidth = 90;

} // namespace

bool StartLayer::init() {
    addChildAt(Sprite::fromFrame("BackGround.png"), kScreenCenter);
    addChildAt(ParticleManager::shareParticleManager()->particleWithType(ParticleType::Bubble), {270, -70},
               5);
    initData();
    initAnimation();
    initMenu();
    return true;
}

void StartLayer::initData() {
    setKeysEnabled(true);
    // Comes before initAnimation, which may go straight on to startIdling and draw random delays
    // there.
    reseedRandom();
    setTouchMode(TouchMode::Targeted, kTouchPriority);
    setTouchEnabled(true);
}

void StartLayer::initMenu() {
    Sprite* more = Sprite::fromFrame("MoreGame.png");
    Sprite* morePressed = Sprite::fromFrame("MoreGamed.png");
    // Both pictures take their scale from the unpressed one: a width of 180 gives 0.5. The floor
    // of 1 keeps a width of 0 from dividing.
    for (Sprite* picture : {more, morePressed})
        picture->setScale(kMoreGamesWidth / std::max(more->size().width, 1.0f));
    MenuItem* moreGames = MenuItem::create(more, morePressed, {this, &StartLayer::menuMoreGameCallback});
    moreGames->setAnchor({0, 0.5f});
    moreGames->setPosition({0, 50});

    ToggleItem* music = ToggleItem::create({MenuItem::create(Sprite::fromFrame("Music.png"), nullptr),
                                            MenuItem::create(Sprite::fromFrame("Musiced.png"), nullptr)},
                                           {this, &StartLayer::menuMusicCallback});
    // Starts from the flag, so that a return to this screen shows the present choice.
    music->setIndex(g_bAllowedMusic ? 0 : 1);
    music->setPosition({70, 890});

    const std::vector<MenuItem*> buttons = {
        moreGames, namedButton("Start", {399, 512}, {this, &StartLayer::menuStartCallback}), music,
        namedButton("Logo", {502, 38}, {this, &StartLayer::menuLogoCallback})};
    for (MenuItem* button : buttons)
        button->run(pulse());
    addChild(MyMenu::create(buttons), 2);
}

void StartLayer::menuStartCallback() {
    if (g_bAllowedExit)
        leaveFor(RoomLayer::scene());
}

void StartLayer::menuMusicCallback() {
    g_bAllowedMusic = !g_bAllowedMusic;
    g_bAllowedMusic ? audio::resumeMusic() : audio::pauseMusic();
}

void StartLayer::menuMoreGameCallback() {
    Pay::getInstance()->cMoreGame();
}

void StartLayer::menuLogoCallback() {
    Pay::getInstance()->cAbout();
}

void StartLayer::onTransitionFinished() {
    g_bAllowedExit = true;
}

void StartLayer::onTouchEnded(const Touch& touch) {
    // Only the straight distance from start to end counts, so a finger that wanders off and comes
    // back within 21 points still taps.
    if ((touch.location - touch.start).length() < kSwipeTravel)
        StopCurrentAction();
}

void StartLayer::onBackKey() {
    // The player may always leave; the host asks first.
    if (!SavePoint::saveAll())
        logLine("the player's coins, props or progress could not be saved");
    Pay::getInstance()->cExitGame();
}

void StartLayer::onMenuKey() {
    logLine("clicked menu button\n");
}
