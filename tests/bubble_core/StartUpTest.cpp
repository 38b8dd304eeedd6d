/*
 * Starts the game straight on a board and checks what the launch logs about the surface and how
 * the music follows the switch and the move to the background and back.
 */
#include "LogCapture.h"
#include "Player.h"
#include "TempDirectory.h"
#include "UserData.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

Options onBoard(const TempDirectory& data) {
    return {.start = {.screen = "GameLayer"}, .dataDirectory = data.path()};
}

TEST(StartUp, TheLaunchLogsHowTheSurfaceComparesWithTheDesignSize) {
    // Both surfaces are measured against 540 by 960: 480 / 540 is 0.888889 and 800 / 960 is
    // 0.833333. The scale is the larger of the two.
    const std::pair<engine::Size, const char*> surfaces[] = {
        {{720, 1280}, "x: 1.333333; y: 1.333333; scale: 1.333333"},
        {{480, 800}, "x: 0.888889; y: 0.833333; scale: 0.888889"},
    };
    for (const auto& [surface, line] : surfaces) {
        const LogCapture log;
        const TempDirectory data;
        Options options = onBoard(data);
        options.size = surface;
        const Player player(options);
        EXPECT_TRUE(log.has(line)) << log.text();
    }
}

TEST(StartUp, TheMusicRestsInTheBackgroundAndComesBackOnlyWhileItIsSwitchedOn) {
    const TempDirectory data;
    for (const bool switchedOn : {true, false}) {
        // Set before the player exists, as the music is expected right after the start.
        g_bAllowedMusic = switchedOn;
        Player player(onBoard(data));
        const std::string heard = switchedOn ? "music/Game_Back.ogg" : "";
        EXPECT_EQ(player.music(), heard);
        player.background();
        EXPECT_EQ(player.music(), "");
        player.foreground();
        player.run();
        EXPECT_EQ(player.music(), heard);
    }
}

} // namespace
