/*
 * Follows a new player from the logos through the guided purchases, the tutorial and two races,
 * then starts new processes on the same data directory to see what was kept. Each helper waits for
 * the screen or hand it needs, so the steps work only in this order. The race is reached by the
 * same three screens both times, but the hand guides only the first visit.
 */
#include "Processes.h"
#include "RaceBot.h"
#include "ScreenTest.h"
#include "io/Files.h"

using namespace engine;
using namespace testing;

namespace {

class NewPlayer : public ScreenTest {
protected:
    NewPlayer() { GameScene::teacheIsOver = 0; }

    /// Waits for the tutorial's hand and presses the button that it points at.
    void followTheHand(const std::string& button) {
        player->wait(2);
        // The hand has to be the last node. The check comes before the tap, so a button that works
        // without being pointed at still fails.
        ASSERT_THAT(player->nodes().back().content, StartsWith("jiaoxue (")) << "no hand on " << button;
        player->tapOn(button);
    }

    void watchTheWayToTheRace() {
        for (const char* screen : {"donghuaScene", "lodingScene", "MainScene"})
            ASSERT_TRUE(player->waitForScene(screen)) << screen;
    }

    /// Sinks the boat and lets the offer of a revive run out.
    void raceToTheResultBoard() {
        ASSERT_TRUE(RaceBot(*player).wreck());
        ASSERT_TRUE(player->waitUntil([&] { return player->sees("again_button01.png"); }));
        player->wait(5);
    }

    /// The pictures and texts that a new process shows after `commands`.
    std::multiset<std::string> shownInNewProcess(const std::string& commands) const {
        const auto dump =
            playInNewProcess("--game race --data-dir '" + directory.path() + "'", commands + "dump");
        // A multiset keeps duplicates, which lets the test count how often a picture is shown.
        std::multiset<std::string> shown;
        for (const auto& node : dump["nodes"])
            shown.insert(node.value("picture", node.value("text", "")));
        return shown;
    }
};

TEST_F(NewPlayer, GoesFromTheLogosThroughTheTutorialAndTwoRacesAndKeepsItAll) {
    start("");
    ASSERT_TRUE(player->waitForScene("MainMenuScene"));
    player->wait(1);
    player->tapOn("fengmian (17).png");

    // An ASSERT inside a helper returns from that helper alone; the wrapper stops the whole test,
    // so later taps do not land on the wrong screen.
    for (const char* button : {"suolian01.png", "modify01.png", "yijiangaizhuang01.png", "up_gaizhuang01.png",
                               "gaizhuang_button01.png", "next01.png"})
        ASSERT_NO_FATAL_FAILURE(followTheHand(button));
    EXPECT_EQ(GameScene::moneys, 1200);
    ASSERT_NO_FATAL_FAILURE(followTheHand("buy_button01.png"));
    // The purchase took 300 from the 1200 coins.
    EXPECT_TRUE(player->sees("900"));
    ASSERT_NO_FATAL_FAILURE(followTheHand("next01.png"));

    ASSERT_NO_FATAL_FAILURE(watchTheWayToTheRace());
    ASSERT_TRUE(RaceBot(*player).finishTutorial());
    ASSERT_NO_FATAL_FAILURE(raceToTheResultBoard());
    const int coinsAfterOneRace = GameScene::moneys;
    EXPECT_GT(coinsAfterOneRace, 900);

    player->tapOn("again_button01.png");
    ASSERT_TRUE(player->waitForScene("BuyGood"));
    player->wait(1);
    EXPECT_TRUE(player->sees(std::to_string(coinsAfterOneRace)));
    player->tapOn("next01.png");
    ASSERT_NO_FATAL_FAILURE(watchTheWayToTheRace());
    // Waiting for more coins than the first race left makes the final amount differ from it, so
    // the new process cannot pass by showing an older record.
    ASSERT_TRUE(RaceBot(*player).playUntil([&] { return GameScene::moneys > coinsAfterOneRace; }, 120));
    ASSERT_NO_FATAL_FAILURE(raceToTheResultBoard());
    EXPECT_THAT(files::missingAssets(), IsEmpty());
    const std::string coins = std::to_string(GameScene::moneys);
    // This player is destroyed before other processes open its data directory.
    player.reset();

    // The 180 frames cover the two logos of sixty frames each and leave a second for the menu
    // before the tap.
    const std::string toTheBoats = "run 180\ntap 271 117\nrun 150\n";
    const auto boats = shownInNewProcess(toTheBoats);
    EXPECT_THAT(boats, Contains(coins));
    EXPECT_THAT(boats, Contains("locked.png").Times(5));
    // The finished guidance must be remembered too, so no hand appears in the new process.
    EXPECT_THAT(boats, Not(Contains(StartsWith("jiaoxue ("))));
    EXPECT_THAT(shownInNewProcess(toTheBoats + "tap 469 42\nrun 150\n"),
                Contains("xiaogezi_green.png").Times(5));
}

} // namespace
