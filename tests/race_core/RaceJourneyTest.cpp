/*
 * Lets a bot play whole races, through the stages and past a boss to the results, and checks
 * progress, savings and the number of objects still alive. The bot plays until a condition holds
 * or a limit runs out, so a journey that gets stuck fails at its ASSERT. The last test builds
 * directly the scenery and digits that a race would show only by chance.
 */
#include "HeroType.h"
#include "RaceTest.h"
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
    // The starting 2000, less the one revive bought for 200, plus the coins of this race.
    EXPECT_THAT(saved(Coins), ElementsAre(2000 - 200 + GameScene::levelMoney));
}

TEST_F(RaceJourney, EveryBoatBeatsABossAndLeavesNothingBehind) {
    beginRace();
    std::vector<int> liveObjects;
    for (int type = 0; type < 6; ++type) {
        SCOPED_TRACE(type);
        HeroType::heroType = type;
        // Gives stages 2, 5, 8 and then the same again, each of which ends with a boss.
        const int stage = GameScene::levelID = 2 + 3 * (type % 3);
        raceAgain();
        bot->swipeUp();
        ASSERT_TRUE(boat().jumping);
        ASSERT_TRUE(bot->playUntil([=] { return GameScene::levelID > stage; }, 900));

        // An empty scene takes the place of the race, and two frames pass before counting what is
        // left.
        Director::shared().replaceScene(Scene::create("Empty"));
        player->run(2);
        liveObjects.push_back(Object::liveCount());
    }
    // Compared with the first boat's count, not with zero, so things that stay loaded for good do
    // not matter.
    EXPECT_THAT(liveObjects, Each(liveObjects.front()));
}

// What a journey meets only by chance.
TEST_F(RaceJourney, TheRarestSceneryAndEveryDigitHaveTheirPictures) {
    beginRace();
    std::set<std::string> pieces;
    for (const Theme theme : {Theme::River, Theme::Beach, Theme::Harbour}) {
        // Scenery is drawn at random; 200 sets for each theme make it very likely that even the
        // rarest piece turns up.
        for (int sets = 0; sets < 200; ++sets) {
            for (const Crow* piece : makeScenery(theme, SceneryPlace::AboveScreen))
                pieces.insert(piece->frame()->name);
        }
    }
    EXPECT_THAT(pieces, SizeIs(28));

    for (const char* font :
         {"daoju_num.fnt", "mubiaojuli-num.fnt", "score_num.fnt", "price_num.fnt", "zuanshi-jinbi_num.fnt"})
        BitmapLabel::create("0123456789", font);
    // This font is asked for an X besides the digits.
    BitmapLabel::create("X0123456789", "combo-num.fnt");
}

} // namespace
