#include "HeroType.h"
#include "RaceTest.h"
#include "io/Files.h"
#include "scene/Director.h"

using namespace engine;
using namespace testing;

namespace {

using RaceJourney = RaceTest;

TEST_F(RaceJourney, ThroughThreeStagesAndTheBossToAWreckAndTheResults) {
    beginRace();
    ASSERT_TRUE(bot->playUntil([] { return race().bossActive; }, 600));
    EXPECT_EQ(GameScene::levelID, 2);
    EXPECT_TRUE(player->sees("Boss-blood_board.png"));
    ASSERT_TRUE(bot->playUntil([] { return GameScene::levelID == 3; }, 600));
    EXPECT_FALSE(player->sees("Boss-blood_board.png"));
    EXPECT_GT(GameScene::fenshu, 0);
    EXPECT_GT(GameScene::baoshi, 0);

    ASSERT_TRUE(bot->wreck());
    player->tapOn("fuhuo_buy_01.png");
    ASSERT_TRUE(bot->wreck());
    player->tapOn("fuhuoquxiao.png");
    ASSERT_TRUE(player->waitUntil([&] { return player->sees("again_button01.png"); }));
    EXPECT_THAT(saved(Coins), ElementsAre(2000 - 200 + GameScene::levelMoney));
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(RaceJourney, EveryBoatBeatsABossAndLeavesNothingBehind) {
    beginRace();
    std::vector<int> liveObjects;
    for (int type = 0; type < 6; ++type) {
        SCOPED_TRACE(type);
        HeroType::heroType = type;
        const int stage = GameScene::levelID = 2 + 3 * (type % 3);
        raceAgain();
        ASSERT_TRUE(bot->playUntil([=] { return GameScene::levelID > stage; }, 900));

        Director::shared().replaceScene(Scene::create("Empty"));
        player->run(2);
        liveObjects.push_back(Object::liveCount());
    }
    EXPECT_THAT(liveObjects, Each(liveObjects.front()));
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

} // namespace
