#include "ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

using HangarTutorial = ScreenTest;

constexpr char kHand[] = "jiaoxue (";

TEST_F(HangarTutorial, OnlyTheOfferedButtonAnswersAndAPennilessPlayerGetsThrough) {
    GameScene::teacheIsOver = 0;
    GameScene::moneys = 0;
    open("HeroType");
    const Vec2 back(80, 42), next(274, 56), modify(469, 42), thirdBoat(285, 207), secondRow(168, 545);
    const struct {
        const char* screen;
        Vec2 offered;
    } steps[] = {{"HeroType", {285, 627}}, {"HeroType", modify},  {"Build", {475, 350}},
                 {"Build", {168, 695}},    {"Build", {115, 196}}, {"Build", next},
                 {"BuyGood", {375, 698}},  {"BuyGood", next}};

    for (const auto& [screen, offered] : steps) {
        SCOPED_TRACE(Message() << screen << " at " << offered.x << ", " << offered.y);
        player->wait(2.2f);
        player->takeSounds();
        for (const Vec2 other : {back, next, modify, thirdBoat, secondRow, Vec2(475, 350), Vec2(446, 558)}) {
            if (other != offered)
                player->tap(other);
        }
        player->back();
        player->run();
        ASSERT_EQ(player->sceneName(), screen);
        EXPECT_THAT(player->takeSounds(), IsEmpty());
        EXPECT_THAT(player->nodes().back().content, StartsWith(kHand));
        player->tap(offered);
    }

    player->tap(next);
    EXPECT_THAT(player->takeSounds(), ElementsAre("Sound/carsure2.ogg"));
    EXPECT_TRUE(player->waitForScene("donghuaScene", 0.5f));
    EXPECT_EQ(GameScene::moneys, 0);
}

} // namespace
