/*
 * Shows an earned achievement as a chain of three banner stages, one achievement at a time.
 * checkBanner takes the lowest index that is both earned and still marked for showing, and each
 * stage's animation calls the next stage when it ends. bannerIndex holds that achievement
 * throughout, until the last stage sets it back to -1 and so lets checkBanner look for another.
 */
#include "GameScene.h"

#include "AnimationLibrary.h"
#include "Chengjiu.h"
#include "Engine.h"
#include "Shop.h"

using namespace engine;

namespace {

constexpr int kFramesBeforeBanners = 20;

} // namespace

void GameScene::checkBanner() {
    if (bannerWait < kFramesBeforeBanners) {
        ++bannerWait;
        return;
    }
    // The search is skipped while a banner runs, and ends as soon as bannerIndex has been set.
    for (int index = 0; index < kAchievementCount && bannerIndex < 0; ++index) {
        if (Chengjiu::isChengjiu[index] == 1 && isxianshiChenjiu[index] == 1) {
            bannerIndex = index;
            uiLayer->bannerDim->setVisible(true);
            playBannerStage(0, &GameScene::callchengjiu0);
        }
    }
}

void GameScene::playBannerStage(int stage, void (GameScene::*end)()) {
    Sprite* banner = uiLayer->bannerSprites[stage];
    banner->setVisible(true);
    banner->run(sequence(animation(formatted("chengjiu%d", stage)), hide(), call(this, end)));
}

void GameScene::callchengjiu0() {
    playBannerStage(1, &GameScene::callchengjiu1);
    uiLayer->achievementNameSprites[bannerIndex]->setVisible(true);
    // Paid and ticked off together, so that no save can hold the one without the other.
    earnCoins(kAchievementRewards[bannerIndex]);
    isxianshiChenjiu[bannerIndex] = 0;
}

void GameScene::callchengjiu1() {
    playBannerStage(2, &GameScene::callchengjiu2);
    uiLayer->achievementNameSprites[bannerIndex]->setVisible(false);
}

void GameScene::callchengjiu2() {
    uiLayer->bannerDim->setVisible(false);
    bannerIndex = -1;
    Shop::saveToRMS_isBuy(0);
}
