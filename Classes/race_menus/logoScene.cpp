/*
 * Shows the two logos in turn and uses the time for loading: the game data and the second logo
 * during the first, the menu's backdrop during the second. Each timer callback sets up the next
 * stage.
 */
#include "logoScene.h"

#include "Engine.h"
#include "MainMenuScene.h"
#include "MainScene.h"
#include "MenuScreen.h"
#include "Shop.h"

using namespace engine;

namespace {
constexpr float kLogoSeconds = 1.0f;
constexpr char kSecondLogo[] = "logo1.png";
} // namespace

bool logoScene::init() {
    addChild(ColorLayer::create(kWhite, kOpaque));
    m_firstLogo = addFile(this, "logo.png", kScreenCenter);
    TextureCache::shared().preload(kSecondLogo);
    scheduleOnce(&logoScene::updateLoad, kLogoSeconds);
    loadGame();
    return true;
}

void logoScene::loadGame() {
    Shop::loadOnce();
    MainScene::loadPacks();
}

void logoScene::updateLoad() {
    // The pointer is cleared as the node goes, so it never points to a removed logo.
    std::exchange(m_firstLogo, nullptr)->removeFromParent();
    addFile(this, kSecondLogo, kScreenCenter);
    MainMenuScene::preload();
    scheduleOnce(&logoScene::updateLoad1, kLogoSeconds);
}

void logoScene::updateLoad1() {
    Director::shared().replaceScene(MainMenuScene::scene());
}
