/*
 * Shows a single page of text whose name, publisher and phone number are read from the settings
 * when the page is built. `InfoScreen` decides where the back button leads, so the 0.2 second fade
 * applies only when the main menu is the target, and not over a paused race.
 */
#include "AboutScene.h"

#include "Engine.h"
#include "GameScene.h"
#include "Settings.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr int kTextZ = 1;

std::string information() {
    const Settings& settings = Settings::shared();
    return formatted("游戏名称:%s\n游戏类型：赛车类\n%s\n客服电话: %s", settings.gameName.c_str(),
                     settings.publisherName.c_str(), settings.servicePhone.c_str());
}

} // namespace

bool AboutScene::init() {
    GameScene::gameState = GameState::About;
    addFrame(this, "ui_bottom.png", {kScreenCenter.x, 59});
    addFrame(this, "ui_title.png", {kScreenCenter.x, 1345});
    addChildAt(setLabelString("关于", "", 40), {kScreenCenter.x, 910}, kTextZ);
    addChildAt(TextLabel::create(information(), "Arial", 30, {500, 960}), {kScreenCenter.x, 280}, kTextZ);
    addBackButton(addChild(Menu::create()));
    setKeysEnabled(true);
    prepareToLeave();
    return true;
}

void AboutScene::backCallback() {
    iTools::playClick();
    leave(0.2f);
}
