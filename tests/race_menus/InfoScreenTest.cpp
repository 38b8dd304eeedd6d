/*
 * Checks the help and about screens: turning pages, the extra fourth help picture, the text of the
 * about page, and the return to a race. The swipe tests depend on the page that the previous swipe
 * left, so their order matters.
 */
#include "AboutScene.h"
#include "Engine.h"
#include "HelpScene.h"
#include "ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

using InfoScreens = ScreenTest;

TEST_F(InfoScreens, SwipesTurnTheHelpPagesAndATapOnTheLastShowsTheFourth) {
    start("HelpScene");
    // A travel of 20 still counts as a tap, while 21 turns a page. So -20 leaves the first page
    // and -21 goes to the second. Swipes beyond either end change nothing, and the closing 20 on
    // page three brings up the fourth picture with the third point still lit.
    const struct {
        float swipe;
        const char* page;
        float litPoint;
    } steps[] = {{21, "help_01.png", 215},  {-20, "help_01.png", 215}, {-21, "help_02.png", 265},
                 {21, "help_01.png", 215},  {-99, "help_02.png", 265}, {-99, "help_03.png", 315},
                 {-99, "help_03.png", 315}, {20, "help_04.png", 315}};
    for (const auto& [swipe, page, litPoint] : steps) {
        player->drag({270, 480}, {270 + swipe, 480});
        player->wait(0.2f);
        EXPECT_FLOAT_EQ(boxOf(page).center().x, 270) << page;
        EXPECT_FLOAT_EQ(boxOf("select_point-yellow.png").center().x, litPoint) << page;
    }

    // With the fourth picture up, back removes just that picture; leaving the screen takes another
    // step.
    player->back();
    player->wait(0.2f);
    EXPECT_TRUE(player->sees("help_03.png"));
    EXPECT_FALSE(player->sees("help_04.png"));
    player->tapOn("back01.png");
    EXPECT_TRUE(player->waitForScene("MainMenuScene"));
}

TEST_F(InfoScreens, TheFourthPictureTurnsAwayAndBackWithTheLastPage) {
    start("HelpScene");
    const auto swipe = [&](float travel) {
        player->drag({270, 480}, {270 + travel, 480});
        player->wait(0.2f);
    };
    swipe(-99);
    swipe(-99);
    player->tap({270, 480});
    ASSERT_TRUE(player->sees("help_04.png"));

    // The first swipe leads from the third page to the second, so the fourth picture belongs to
    // page three and moves away with it.
    for (const auto& [travel, page] : {std::pair(99, "help_02.png"), std::pair(99, "help_01.png")}) {
        swipe(travel);
        EXPECT_FLOAT_EQ(boxOf(page).center().x, 270) << page;
        EXPECT_FALSE(player->sees("help_04.png")) << page;
    }

    // No tap follows these swipes: the fourth picture was not closed, merely turned away, and
    // returns with its page.
    swipe(-99);
    swipe(-99);
    EXPECT_FLOAT_EQ(boxOf("help_04.png").center().x, 270);
    player->back();
    player->wait(0.2f);
    EXPECT_TRUE(player->sees("help_03.png"));
    EXPECT_FALSE(player->sees("help_04.png"));
    EXPECT_EQ(player->sceneName(), "HelpScene");
}

TEST_F(InfoScreens, TheAboutPageNamesTheGameAndInventsNothing) {
    // Set before the scene starts, so that the page is built with the Chinese text.
    setDeviceLanguage(Language::Chinese);
    start("AboutScene");
    EXPECT_TRUE(player->sees("关于"));
    // The text ends right after the telephone label, so an invented number would fail the
    // comparison.
    EXPECT_TRUE(player->sees("游戏名称:Fenwisp\n游戏类型：赛车类\n\n客服电话: "));
}

TEST_F(InfoScreens, OpenedFromARaceTheyReturnToItPaused) {
    start("MainScene");
    for (const auto screen : {&HelpScene::scene, &AboutScene::scene}) {
        player->wait(5);
        Director::shared().pushScene(screen());
        player->run();
        player->back();
        player->run(3);
        EXPECT_EQ(player->sceneName(), "MainScene");
        EXPECT_EQ(GameScene::gameState, GameState::Paused);
        // Resumes the race, so that the second screen is also opened over a running one.
        player->tapOn("continue01.png");
    }
}

} // namespace
