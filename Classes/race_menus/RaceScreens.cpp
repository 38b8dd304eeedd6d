/*
 * Holds the table of the race game's screens and opens one of them directly, for a start that
 * skips the logos. A screen opened this way first gets the game data that the logo screen would
 * have loaded.
 */
#include "RaceScreens.h"

#include "AboutScene.h"
#include "Build.h"
#include "BuyGood.h"
#include "Chengjiu.h"
#include "HelpScene.h"
#include "HeroLevel.h"
#include "HeroType.h"
#include "MainMenuScene.h"
#include "MainScene.h"
#include "donghuaScene.h"
#include "levleHelp.h"
#include "lodingScene.h"
#include "logoScene.h"

std::span<const Screen> raceScreens() {
    // Static storage keeps the table alive after the return, as the span only points into it.
    static constexpr Screen kScreens[] = {
        {"logoScene", &logoScene::scene},     {"MainMenuScene", &MainMenuScene::scene},
        {"HeroType", &HeroType::scene},       {"Build", &Build::scene},
        {"BuyGood", &BuyGood::scene},         {"donghuaScene", &donghuaScene::scene},
        {"lodingScene", &lodingScene::scene}, {"MainScene", &MainScene::scene},
        {"Chengjiu", &Chengjiu::scene},       {"HelpScene", &HelpScene::scene},
        {"AboutScene", &AboutScene::scene},   {"HeroLevel", &HeroLevel::scene},
        {"levleHelp", &levleHelp::scene},
    };
    return kScreens;
}

engine::Scene* openRaceScreen(const Screen& screen) {
    // The logo screen loads this data in its own `init`.
    if (screen.scene != &logoScene::scene)
        logoScene::loadGame();
    return screen.scene();
}
