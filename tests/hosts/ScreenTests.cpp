/*
 * Starts each screen of both games in a process of its own, so that missing assets are counted for
 * that screen alone.
 */
#include "Launch.h"
#include "Processes.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

TEST(Screens, EachCanBeStartedOnAndFindsAllItsAssets) {
    for (const Game game : {Game::Bubble, Game::Race}) {
        for (const std::string& screen : screenNames(game)) {
            const TempDirectory data;
            const std::string options = "--scene " + screen + " --data-dir " + data.path();
            EXPECT_EQ(playInNewProcess(options)["scene"], screen);
            // The second run uses the same directory, so it starts from what the first one saved.
            // The shot makes the screen draw as well.
            const auto later =
                playInNewProcess(options, "run 90\nshot " + data / "a.png" + "\nrun 600\ndump");
            EXPECT_EQ(later["missing"], nlohmann::json::array()) << screen;
            EXPECT_FALSE(later["nodes"].empty()) << screen;
        }
    }
}
