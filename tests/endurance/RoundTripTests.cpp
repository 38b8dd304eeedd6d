/*
 * Travels from a home screen into play and back many times, and demands the same number of live
 * objects after every return. The tests supply only the way in and the way back, and
 * expectNoGrowth() does the rest with a monkey in between.
 */
#include "LogCapture.h"
#include "Monkey.h"
#include "Saves.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RoundTrip : public testing::Test {
protected:
    /// Goes from `home` into play and back again and again, with other random input each time.
    void expectNoGrowth(const Start& home, void (*enter)(Player&), void (*comeBack)(Player&)) {
        const TempDirectory data;
        const LogCapture log;
        writeSaves(data, Saves::Rich);
        Player player(repeatableOptions(home, data));
        Dice dice(home.screen);
        Monkey monkey(player, dice);

        std::optional<int> first;
        const int trips = shortOrLong(4, 30);
        for (int trip = 1; trip <= trips; ++trip) {
            // An ASSERT inside `enter` returns from that function only, so its failure has to be
            // passed on here to stop the trips.
            ASSERT_NO_FATAL_FAILURE(enter(player));
            monkey.play(Monkey::Mood::Absorbed, dice.below(shortOrLong(1000, 5000)));
            // The monkey may have left play by itself. It has to find a way out only if it is
            // still there.
            ASSERT_TRUE(!isPlayed(player.sceneName()) || monkey.leaveScreen());
            player.wait(2);
            comeBack(player);
            ASSERT_TRUE(player.waitForScene(home.screen)) << player.sceneName();

            player.wait(2.5f);
            // The first return sets the measure, not the start, so what the first trip loads may
            // stay. From then on one object more or less is a failure.
            first = first.value_or(Object::liveCount());
            ASSERT_EQ(Object::liveCount(), first) << "after trip " << trip;
        }
        reportFigure(trips, "round trips from " + home.screen + " that left no object behind");
    }
};

/// Presses a button on each screen until the one named has come.
void pressThrough(Player& player, const std::string& button, const std::string& screen) {
    // Gives up after four presses without a word. The callers notice by waiting for a scene
    // afterwards.
    for (int presses = 0; presses < 4 && player.sceneName() != screen; ++presses) {
        player.wait(2);
        player.tapOn(button);
    }
}

} // namespace

TEST_F(RoundTrip, ToALevel) {
    const auto enter = [](Player& player) {
        player.tap({270, 507});
        ASSERT_TRUE(player.waitForScene("LevelLayer"));
        player.tap({418, 365});
        ASSERT_TRUE(player.waitForScene("GameLayer"));
    };
    expectNoGrowth({Game::Bubble, "RoomLayer", 4}, enter, [](Player& player) { player.back(); });
}

TEST_F(RoundTrip, ToARace) {
    const auto enter = [](Player& player) {
        player.wait(1);
        player.tapOn("fengmian (17).png");
        pressThrough(player, "next01.png", "BuyGood");
        player.wait(2);
        player.tapOn("next01.png");
        ASSERT_TRUE(player.waitForScene("MainScene"));
    };
    expectNoGrowth({Game::Race, "MainMenuScene"}, enter,
                   [](Player& player) { pressThrough(player, "back01.png", "MainMenuScene"); });
}
