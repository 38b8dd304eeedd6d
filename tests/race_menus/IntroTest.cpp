/*
 * Pins the timing of the comic and the loading screen: a tap or the back key neither shortens them
 * nor leads elsewhere.
 */
#include "Engine.h"
#include "ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

using Intro = ScreenTest;

TEST_F(Intro, TheComicAndTheLoadingScreenTakeTheirTimeWhateverThePlayerDoes) {
    start("donghuaScene");
    player->tap({270, 480});
    player->back();
    player->wait(7.2f);
    std::vector<std::string> expected, shown;
    // Compared in node order, so picture 4 comes first and picture 3 last.
    for (const int picture : {4, 1, 5, 6, 7, 8, 9, 2, 10, 3})
        expected.push_back(formatted("manhua (%d).png", picture));
    for (const ShownNode& panel : player->nodes())
        shown.push_back(panel.content);
    EXPECT_EQ(shown, expected);

    ASSERT_TRUE(player->waitUntil([&] { return player->sceneName() == "lodingScene"; }, 0.4f));
    player->wait(3.4f);
    player->back();
    player->run();
    EXPECT_EQ(player->sceneName(), "lodingScene");
    EXPECT_TRUE(player->waitForScene("MainScene", 0.15f));
}

} // namespace
