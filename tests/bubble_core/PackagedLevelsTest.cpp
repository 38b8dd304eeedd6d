/*
 * Lets a bot play the packaged levels through the real game and checks what the game records. Each
 * world is a test of its own with one data directory for its levels, so the stars and the cleared
 * count build up from level to level and are read from the files at the end.
 */
#include "BubbleBot.h"
#include "LevelFile.h"
#include "LogCapture.h"
#include "Progress.h"
#include "TempDirectory.h"
#include "io/Files.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr int kLevelsPerWorld = 20;

/// Like a player, the bot gets another try at a hard level.
constexpr unsigned kTries = 12;

/// The stars of the first try that passes; 0 when none does.
int starsWon(const Options& options) {
    // Fixed seeds from 1 to 12 make a failure repeatable; a lost try only moves on to the next
    // seed.
    for (unsigned seed = 1; seed <= kTries; ++seed) {
        const auto result = BubbleBot::playAlone(options, {.seed = seed, .secondsPerShot = 1});
        EXPECT_NE(result.outcome, GameLayer::Outcome::Open) << "it never ended with seed " << seed;
        if (result.isPassed())
            return result.stars;
    }
    return 0;
}

class PackagedLevels : public TestWithParam<int> {};

TEST_P(PackagedLevels, AreWonOneAfterTheOtherAndRecorded) {
    const int story = GetParam();
    const LogCapture quiet;
    const TempDirectory data;

    std::vector<int> stars;
    for (int level = 1; level <= kLevelsPerWorld; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        stars.push_back(starsWon({.start = {.story = story, .level = level}, .dataDirectory = data.path()}));
        ASSERT_GT(stars.back(), 0);
    }

    EXPECT_THAT(readLevelStars(data.read("levelConfig.xml")), Optional(Contains(Pair(story, stars))));
    EXPECT_EQ(readStories(data.read("storyConfig.xml")).value().at(story - 1).clearedLevels, kLevelsPerWorld);
    EXPECT_THAT(engine::files::missingAssets(), IsEmpty());
}

// Range leaves out its end, hence the + 1. Worlds count from 1, their names from 0.
INSTANTIATE_TEST_SUITE_P(Worlds, PackagedLevels, Range(1, static_cast<int>(kWorlds.size()) + 1),
                         [](const auto& world) { return kWorlds[world.param - 1]; });

} // namespace
