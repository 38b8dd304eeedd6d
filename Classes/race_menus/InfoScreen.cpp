/*
 * Returns from a reading page by the route `intoGame` selects: popping back to the waiting race,
 * or replacing the page with a new main menu.
 */
#include "InfoScreen.h"

#include "Engine.h"
#include "GameScene.h"
#include "MainMenuScene.h"

using namespace engine;

void InfoScreen::prepareToLeave() {
    if (!GameScene::intoGame)
        MainMenuScene::preload();
}

void InfoScreen::leave(float fadeSeconds) {
    if (GameScene::intoGame) {
        Director::shared().popScene();
        GameScene::isPause = true;
    } else {
        Director::shared().replaceScene(MainMenuScene::scene(), Transition::fade(fadeSeconds));
    }
}
