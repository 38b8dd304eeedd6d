/*
 * Drives the stage select and the briefing with taps, swipes and the back button, and checks the
 * pictures, sounds and scenes that follow. The chosen and the highest open stage lie in static
 * fields, so a test that depends on them sets them before it starts a scene. These fields count
 * stages from 0, while the pictures and captions count from 1. Tests that enter a race end in one
 * shared check of its stage and its pictures.
 */
#include "Engine.h"
#include "HeroLevel.h"
#include "RaceScreens.h"
#include "ScreenTest.h"
#include "io/Files.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kPicture(270, 530);

class StageScreens : public ScreenTest {
protected:
    /// The race must start at `stage`, and neither it nor any screen after it may lack a picture.
    void expectCompleteRaceAt(int stage) {
        ASSERT_TRUE(player->waitForScene("MainScene", 1.1f));
        EXPECT_EQ(GameScene::levelID, stage);
        player->wait(6);
        // The missing pictures are asked for once, after the last screen has had its time to show,
        // so one check covers the race and all of these screens.
        for (const Screen& screen : raceScreens()) {
            Director::shared().replaceScene(screen.scene());
            player->wait(0.5f);
        }
        EXPECT_THAT(files::missingAssets(), IsEmpty());
    }
};

TEST_F(StageScreens, ArrowsAndSwipesBrowseInACircleFromTheLastOpenStage) {
    HeroLevel::levelType = 7;
    GameScene::passLevel = 1;
    start("HeroLevel");
    const Vec2 left(130, 530), right(410, 530);
    // The select opens at 2, for `passLevel` 1, not at `levelType` 7. A drag of 21 to the left
    // turns the page, one of 20 does not; a drag that also strays 120 up or down is refused, while
    // 119 still counts. Going back from 1 wraps to 12.
    const struct {
        Vec2 from, to;
        int number;
    } steps[] = {{right, right, 3},          {{300, 800}, {279, 800}, 2},  {left, left, 1},
                 {left, left, 12},           {{300, 800}, {320, 800}, 12}, {{100, 300}, {200, 180}, 12},
                 {{100, 300}, {200, 181}, 1}};
    for (const auto& [from, to, number] : steps) {
        player->drag(from, to);
        EXPECT_TRUE(player->sees(formatted("guan (%d).png", number))) << number;
        EXPECT_TRUE(player->sees(formatted("第%d关", number))) << number;
        // With `passLevel` 1, stages 1 and 2 are open, so the lock's picture must show from 3 on.
        EXPECT_EQ(player->sees("carbg (5).png"), number > 2) << number;
    }
}

TEST_F(StageScreens, TheStageSelectRefusesALockedStageAndStartsAnOpenOne) {
    HeroLevel::levelType = GameScene::passLevel = 4;
    start("HeroLevel");
    player->tap({410, 530});
    player->tap(kPicture);
    player->tapOn("63.png");
    player->tap({130, 530});
    // This press begins on the picture and ends 270 higher, too steep for a swipe, so it must
    // start the stage instead of turning the page.
    player->drag(kPicture, {500, 800});
    // Each listed sound needs a played one of its own, so naming the error twice demands that both
    // refusals were heard.
    EXPECT_THAT(player->takeSounds(), IsSupersetOf({"Sound/err.ogg", "Sound/err.ogg", "Sound/carsure2.ogg"}));
    expectCompleteRaceAt(4);
}

TEST_F(StageScreens, TheBriefingStartsEvenALockedStage) {
    HeroLevel::levelType = 11;
    start("levleHelp");
    EXPECT_TRUE(player->sees("本关要求在5分钟内达到第1名"));
    EXPECT_TRUE(player->sees("carbg (5).png"));
    player->tapOn("63.png");
    expectCompleteRaceAt(11);
}

TEST_F(StageScreens, EachBriefingRingsItsOwnStopOnTheChart) {
    for (int stage = 0; stage < 12; ++stage) {
        SCOPED_TRACE(stage);
        HeroLevel::levelType = stage;
        start("levleHelp");
        const std::string marker = formatted("ditu (%d).png", stage + 1);
        EXPECT_TRUE(player->waitUntil([&] { return player->sees(marker); }, 1));
    }
}

TEST_F(StageScreens, BackLeadsFromTheBriefingToTheStageSelectAndOnToTheBoats) {
    start("levleHelp");
    player->tapOn("62.png");
    ASSERT_TRUE(player->waitForScene("HeroLevel"));
    player->back();
    EXPECT_TRUE(player->waitForScene("HeroType"));
}

} // namespace
