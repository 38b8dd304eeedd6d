// The desktop host in a real window, whose keys and clicks come through the X server.

#include "DesktopHost.h"
#include "GameScene.h"
#include "LogCapture.h"
#include "Options.h"
#include "TempDirectory.h"
#include "core/Log.h"
#include "scene/Director.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// One for all tests, as in the game: the engine's textures live in its GL context.
Window& window() {
    // Initialised once, even when opening fails: later calls then throw again without another try.
    static const auto opened = Window::open(Size(270, 480));
    if (!opened)
        throw std::runtime_error("there is no window");
    return *opened;
}

class DesktopTest : public testing::Test {
protected:
    void start(Game game, const std::string& screen) {
        // SDL reads this variable when it opens audio, so it is set before the host exists.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_FALSE((Options{.dataDirectory = data.path(), .seed = 1}.apply()));
        m_host.emplace(window(), Start{game, screen});
        onWindow("windowfocus --sync");
    }

    static void xdotool(const std::string& words) { ASSERT_EQ(std::system(("xdotool " + words).c_str()), 0); }
    // The pattern is anchored to match the whole title, and `--sync` waits until such a window
    // exists. `words` then act on the window found.
    static void onWindow(const std::string& words) { xdotool("search --sync --name '^Fenwisp$' " + words); }

    // Turns the host until the condition holds or two minutes pass. The condition is asked once
    // more at the end, so success on the last turn counts.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition() && std::chrono::steady_clock::now() < end)
            m_host->turn();
        return condition();
    }

    void play(int frames) {
        // Counts the director's frames, not turns of the host.
        const long last = director.frame() + frames;
        ASSERT_TRUE(playUntil([&] { return director.frame() >= last; }));
    }

    // Declared before `m_host`, so that the host is destroyed first, while its directory still
    // exists.
    TempDirectory data;
    Director& director = Director::shared();

private:
    std::optional<DesktopHost> m_host;
};

} // namespace

TEST_F(DesktopTest, KeysSteerAndJumpAndLosingFocusHoldsTheRace) {
    GameScene::teacheIsOver = 1;
    start(Game::Race, "MainScene");
    const Hero& boat = *GameScene::bird0;
    ASSERT_TRUE(playUntil([] { return GameScene::gameLayer->isTouchEnabled(); }));

    for (const auto& [key, lane] : {std::pair{"Left", 1}, {"d", 2}, {"Right", 3}, {"a", 2}}) {
        xdotool(formatted("key %s", key));
        // The key arrives through the X server some turns later. The 20 frames after this let the
        // move end, and would show a boat that went a lane too far.
        ASSERT_TRUE(playUntil([&] { return boat.laneMoving || boat.lane == lane; }));
        play(20);
        EXPECT_EQ(boat.lane, lane) << key;
    }
    for (const char* key : {"Up", "w", "space"}) {
        xdotool(formatted("key %s", key));
        ASSERT_TRUE(playUntil([&] { return boat.jumping; })) << key;
        // The next key must find the boat landed, or its jump could not be told from this one.
        ASSERT_TRUE(playUntil([&] { return !boat.jumping; }));
    }

    // Depth 0 is the root window, so focus leaves the game without a second window.
    xdotool("search --maxdepth 0 --name '' windowfocus");
    ASSERT_TRUE(playUntil([&] { return director.isPaused(); }));
    onWindow("windowfocus");
    EXPECT_TRUE(playUntil([&] { return !director.isPaused(); }));
}

TEST_F(DesktopTest, ClicksFollowAResizeAndEscapeClosesOnlyTheAboutBox) {
    start(Game::Bubble, "StartLayer");
    onWindow("windowmove 0 0 windowsize 600 240");
    ASSERT_TRUE(playUntil([&] { return director.viewport().surface == Size(600, 240); }));
    const auto clickAt = [&](Vec2 point) {
        // `mousemove` takes screen coordinates, hence the window at 0 0. The picture is scaled by
        // 1/4 and starts 232 pixels from the left, and y is flipped: {502, 38} gives 357.5 and
        // 230.5, printed as 358 and 230.
        xdotool(formatted("mousemove %.0f %.0f click 1", 232 + point.x / 4, 240 - point.y / 4));
    };
    const auto showsBox = [&] { return director.runningScene()->children().size() > 1; };

    clickAt({502, 38});
    ASSERT_TRUE(playUntil(showsBox));
    // Begun only once the box is open, so it holds what Escape causes.
    const LogCapture log;
    xdotool("key Escape");
    ASSERT_TRUE(playUntil(std::not_fn(showsBox)));
    EXPECT_FALSE(log.has("exitGame"));

    clickAt({399, 512});
    EXPECT_TRUE(playUntil([&] { return director.runningScene()->name() == "RoomLayer"; }));
}
