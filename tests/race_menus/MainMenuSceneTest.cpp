/*
 * Covers the main menu from the logos before it to the screens behind its buttons, along with the
 * day counter, the settings panel and the calls to the host. The day tests set a fixed clock and
 * create the menu directly, as creating it is what updates the counter. The other tests tap
 * pictures by name and read scene, music, sounds and host calls back from the player.
 */
#include "MainMenuScene.h"
#include "Engine.h"
#include "HeroType.h"
#include "ScreenTest.h"
#include "Settings.h"

using namespace engine;
using namespace testing;

namespace {

using MainMenu = ScreenTest;

constexpr char kMusic[] = "Sound/menumusic1.mp3";

TEST_F(MainMenu, FollowsTwoLogosOfASecondEach) {
    start("");
    for (const char* logo : {"logo.png", "logo1.png"}) {
        // At sixty frames a second, the logo must still be up after frame 59; the one frame below
        // then completes its second.
        player->run(59);
        EXPECT_THAT(player->nodes(), ElementsAre(Field(&ShownNode::content, logo)));
        player->run();
    }
    EXPECT_EQ(player->sceneName(), "MainMenuScene");
    EXPECT_EQ(player->music(), kMusic);
}

TEST_F(MainMenu, CountsEveryNewDayAlsoAcrossTheEndOfAMonth) {
    start("AboutScene");
    // A second visit on the same day adds nothing. Going from day 31 to day 1 counts although the
    // number falls, and the jump from 1 to 9 adds one, not eight.
    const struct {
        int month, day, counted;
    } visits[] = {{0, 30, 1}, {0, 30, 1}, {0, 31, 2}, {1, 1, 3}, {1, 1, 3}, {1, 9, 4}};
    for (const auto& [month, day, counted] : visits) {
        std::tm noon{};
        noon.tm_year = 125;
        // std::tm counts years from 1900 and months from 0, so this is 2025 and month 1 is
        // February.
        noon.tm_mon = month;
        noon.tm_mday = day;
        noon.tm_hour = 12;
        fixClock(std::mktime(&noon));
        MainMenuScene::create();
        EXPECT_EQ(MainMenuScene::gameDay, counted) << "on day " << day;
        EXPECT_EQ(MainMenuScene::dangday, day);
    }
}

TEST_F(MainMenu, TheDayCounterStaysAtTheMostThatTheRecordKeeps) {
    start("AboutScene");
    std::tm noon{};
    noon.tm_year = 125;
    noon.tm_mday = 9;
    noon.tm_hour = 12;
    fixClock(std::mktime(&noon));
    // A new day would make this 2,000,000,001; the counter has to stay put while the remembered
    // day still moves to 9.
    MainMenuScene::gameDay = 2'000'000'000;
    MainMenuScene::create();
    EXPECT_EQ(MainMenuScene::gameDay, 2'000'000'000);
    EXPECT_EQ(MainMenuScene::dangday, 9);
}

TEST_F(MainMenu, TheSettingsPanelSwitchesMusicAndSoundAndHoldsOffTheMenu) {
    open("MainMenuScene");
    const auto openPanel = [&] {
        player->tapOn("fengmian (1).png");
        player->wait(0.6f);
    };
    openPanel();
    player->tapOn("music02_01.png");
    player->tapOn("sound02_01.png");
    EXPECT_EQ(player->music(), "");
    EXPECT_THAT(player->all("jinzhi.png"), SizeIs(2));
    EXPECT_THAT(saved(Coins), ElementsAre(2000));

    // This button would open the boat screen, but with the panel open the touch is used up by
    // closing it.
    player->tapOn("fengmian (17).png");
    player->wait(0.6f);
    ASSERT_EQ(player->sceneName(), "MainMenuScene") << "that touch only closes the panel";
    player->tapOn("fengmian (10).png");
    ASSERT_TRUE(player->waitForScene("AboutScene"));
    player->back();
    player->wait(1);
    EXPECT_EQ(player->music(), "");

    openPanel();
    EXPECT_THAT(player->all("jinzhi.png"), SizeIs(2));
    player->tapOn("music02_01.png");
    EXPECT_EQ(player->music(), kMusic);
    player->back();
    player->wait(0.6f);
    const Rect music = boxOf("music02_01.png");
    // The lowered panel leaves the edge of its switch visible at the bottom of the screen. The
    // assertion below makes sure that the point lies on the switch and not on the help button, or
    // the tap would prove nothing.
    const Vec2 peekingOut(music.center().x, 1);
    ASSERT_TRUE(music.contains(peekingOut) && !boxOf("fengmian (18).png").contains(peekingOut));
    player->tap(peekingOut);
    EXPECT_EQ(player->music(), kMusic) << "the lowered switch answered";
    player->tapOn("fengmian (17).png");
    EXPECT_EQ(player->sceneName(), "HeroType");
    // Only the music was switched back on, so the buttons stay silent.
    EXPECT_THAT(player->takeSounds(), IsEmpty());
}

TEST_F(MainMenu, EachButtonOpensItsScreenAndBackReturns) {
    HeroType::heroType = 3;
    open("MainMenuScene");
    const std::pair<const char*, const char*> ways[] = {{"fengmian (18).png", "HelpScene"},
                                                        {"fengmian (10).png", "AboutScene"},
                                                        {"ach01.png", "Chengjiu"},
                                                        {"fengmian (17).png", "HeroType"}};
    for (const auto& [button, screen] : ways) {
        player->tapOn(button);
        ASSERT_TRUE(player->waitForScene(screen, 0.6f)) << screen;
        player->wait(1);
        player->tapOn("back01.png");
        ASSERT_TRUE(player->waitForScene("MainMenuScene", 0.3f)) << screen;
        // One click belongs to the way in and one to the way back. Taking the sounds also empties
        // the record for the next button.
        EXPECT_THAT(player->takeSounds(), ElementsAre(kClick, kClick)) << screen;
        player->wait(1);
    }
    // Visiting the boat screen has put the selection of 3 back to the first boat.
    EXPECT_EQ(HeroType::heroType, 0);
}

TEST_F(MainMenu, ExitAndMoreGamesAskTheHostAndTheKeysDoNot) {
    open("MainMenuScene");
    player->back();
    player->menu();
    player->tapOn("more (1).png");
    player->tapOn("ban7.png");
    const std::string& activity = Settings::shared().raceActivityClass;
    // The list must match exactly and in order, so a call caused by the back or menu key would
    // show up as an extra entry.
    EXPECT_THAT(player->takeHostCalls(), ElementsAre(FieldsAre(activity, "moreGame", "()V", IsEmpty()),
                                                     FieldsAre(activity, "exitGame", "()V", IsEmpty())));
}

} // namespace
