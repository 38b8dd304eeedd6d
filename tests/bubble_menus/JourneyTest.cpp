/*
 * Plays one session from an empty data directory through shopping, a level won by the bot and the
 * way back out to the exit call. A second process then opens the same directory, so whatever it
 * shows or saves can only have come from disk.
 */
#include "BubbleBot.h"
#include "Player.h"
#include "Processes.h"
#include "TempDirectory.h"
#include "UserData.h"
#include "io/Files.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

namespace {

/// The pictures of a dump whose names begin with `prefix`, joined.
std::string pictures(const nlohmann::json& dump, const std::string& prefix) {
    std::string names;
    for (const auto& node : dump["nodes"]) {
        // A node without a picture counts as an empty name. The space after each name lets a
        // caller count pictures by counting spaces.
        if (const std::string name = node.value("picture", ""); name.starts_with(prefix))
            names += name + " ";
    }
    return names;
}

} // namespace

TEST(BubbleJourney, FromAnEmptyDirectoryThroughAWinToANewProcess) {
    const TempDirectory data;
    Player player({.dataDirectory = data.path()});
    const auto tapThrough = [&](const std::string& picture, const std::string& scene) {
        player.tapOn(picture);
        return player.waitForScene(scene);
    };

    ASSERT_TRUE(player.waitForScene("StartLayer"));
    ASSERT_TRUE(tapThrough("Start.png", "RoomLayer"));
    player.tap({270, 507});
    ASSERT_TRUE(player.waitForScene("LevelLayer"));
    player.tapOn("Shop.png");
    player.wait(1);
    player.tapOn("40.png");
    player.tapOn("40.png");
    player.tapOn("Back.png");
    player.wait(0.5f);

    ASSERT_TRUE(tapThrough("1.png", "GameLayer"));
    player.wait(3);
    player.tap({135, 42});
    // Two were bought at 40 coins apiece, and the tap on the board has just spent one.
    EXPECT_EQ(g_iProp_Sprite, 1);
    const BubbleBot::Result result = BubbleBot(player).playLevel();
    ASSERT_TRUE(result.isPassed());
    player.wait(3);
    ASSERT_TRUE(tapThrough("next_level_normal.png", "GameLayer"));
    EXPECT_TRUE(data.has("Forest_2.xml"));

    player.tapOn("pause_normal.png");
    player.wait(2);
    ASSERT_TRUE(tapThrough("return_room_normal.png", "LevelLayer"));
    EXPECT_EQ(player.music(), "music/Music_Back.mp3");
    ASSERT_TRUE(tapThrough("Back.png", "RoomLayer"));
    ASSERT_TRUE(tapThrough("Back.png", "StartLayer"));
    player.back();
    EXPECT_EQ(player.takeHostCalls().at(0).method, "exitGame");
    EXPECT_THAT(files::missingAssets(), IsEmpty());

    const auto levels = playInNewProcess("--data-dir " + data.path(),
                                         "run 200\ntap 399 512\nrun 70\ntap 270 507\nrun 70\ndump");
    // The coin label reads 220, which is the 300 coins of a new player less two purchases of 40.
    EXPECT_EQ(pictures(levels, "source/g"), "source/g2.png source/g2.png source/g0.png ");
    // Level 1 is open from the start and winning it opened level 2.
    EXPECT_EQ(pictures(levels, "UnLock"), "UnLock.png UnLock.png ");
    EXPECT_EQ(std::ranges::count(pictures(levels, "Star_Small"), ' '), result.stars);

    // The board shows no counts, but that process has written back the ones it held.
    g_iProp_Sprite = 0;
    // The zero set before loading proves that the 1 comes from the file.
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(g_iProp_Sprite, 1);
}
