/*
 * Shows a bar that fills on a timer, then enters the race. The marker's last action sets a flag,
 * and the scheduled `lodingziyuan` looks for it and changes the scene.
 */
#include "lodingScene.h"

#include "Engine.h"
#include "MainScene.h"
#include "MenuScreen.h"

using namespace engine;

namespace {
constexpr Vec2 kBarPosition(270, 600);
constexpr float kWaitSeconds = 1.0f;
constexpr float kFillSeconds = 2.5f;
} // namespace

bool lodingScene::init() {
    addFrame(this, "loading_diban.png", kBarPosition);
    auto* bar = addChildAt(ProgressTimer::bar(Sprite::fromFrame("loading_shui.png")), kBarPosition);
    bar->run(sequence(delay(kWaitSeconds), progressTo(kFillSeconds, 100)));

    // The marker shares the bar's wait and fill times to keep level with its edge, going from x 43
    // to 448.
    Sprite* marker = addAnimated(this, "loading_diban.png", "jindu00", {43, kBarPosition.y});
    marker->run(
        sequence(delay(kWaitSeconds), moveBy(kFillSeconds, {405, 0}), call(this, &lodingScene::callhuang)));

    addFrame(this, "loading.png", {250, 500});
    addAnimated(this, "loading.png", "jingdu11", {320, 500});
    schedule(&lodingScene::lodingziyuan);
    MainScene::preload();
    return true;
}

void lodingScene::lodingziyuan() {
    // Taking the flag back makes sure that one arrival changes the scene only once.
    if (std::exchange(isLoadDone, false))
        Director::shared().replaceScene(MainScene::scene());
}
