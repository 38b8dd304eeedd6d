/*
 * Plays both games with random input, either by a monkey alone or by a monkey and a bot in turns.
 * Each test writes its saves first, since the Player starts on that directory, and then hands
 * control to the Monkey, mostly through visit(). The fixture owns the directory, the log and the
 * dice, adds up the frames for each screen, and makes its last checks when it is destroyed.
 */
#include "BubbleBot.h"
#include "GameScene.h"
#include "HeroType.h"
#include "LevelFile.h"
#include "LogCapture.h"
#include "Monkey.h"
#include "RaceBot.h"
#include "Saves.h"
#include "UserData.h"
#include "io/Files.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

namespace {

/// One process's worth of random input.
struct Outing {
    std::string name;
    Start start;
    Saves saves;
};

// GoogleTest finds this by its name, and PrintToStringParamName() makes the test's name from it.
// Outing names must therefore be unique and consist of letters, digits and underscores.
void PrintTo(const Outing& outing, std::ostream* stream) {
    *stream << outing.name;
}

// False for the screens that visit() does not demand to get away from. They are also tried without
// saves only.
bool hasWayOut(const std::string& screen) {
    return screen != "MoreGameLayer" && screen != "InfoLayer";
}

std::vector<Outing> outingsOf(Game game) {
    std::vector<Outing> outings;
    for (const std::string& screen : screenNames(game)) {
        outings.push_back({screen + "_new", {game, screen}, Saves::None});
        if (hasWayOut(screen))
            outings.push_back({screen + "_rich", {game, screen}, Saves::Rich});
    }
    const std::string shop = game == Game::Bubble ? "LevelLayer" : "BuyGood";
    outings.push_back({shop + "_highest", {game, shop}, Saves::Highest});
    outings.push_back({shop + "_lowest", {game, shop}, Saves::Lowest});
    return outings;
}

class EnduranceTest : public testing::Test {
protected:
    // Runs after the test body has destroyed its Player and Monkey, so an object that still lives
    // here has outlasted its game.
    ~EnduranceTest() override {
        EXPECT_EQ(Object::liveCount(), 0);
        EXPECT_THAT(files::missingAssets(), IsEmpty());
        for (const auto& [screen, frames] : framesByScreen)
            reportFigure(frames, "frames of random input on " + screen);
    }

    /// Plays on the present screen for at most `frames` frames, and then has to get away from it.
    void visit(Player& player, Monkey& monkey, int frames) {
        const std::string screen = player.sceneName();
        const long before = monkey.frames();
        monkey.play(isPlayed(screen) ? Monkey::Mood::Absorbed : Monkey::Mood::Restless, frames);
        // The random play may already have led elsewhere, and then there is nothing left to leave.
        if (player.sceneName() == screen && hasWayOut(screen)) {
            EXPECT_TRUE(monkey.leaveScreen()) << screen << " cannot be left";
        }
        // The frames spent on getting away count for the screen on which the visit began.
        framesByScreen[screen] += monkey.frames() - before;
    }

    TempDirectory data;
    LogCapture log;
    // The name of a parameterised test ends in its parameter, so each parameter hands the dice a
    // different name.
    Dice dice{testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::map<std::string, long> framesByScreen;
};

class RandomInput : public EnduranceTest, public testing::WithParamInterface<Outing> {};
class RandomRace : public EnduranceTest, public testing::WithParamInterface<int> {};
class RandomShots : public EnduranceTest, public testing::WithParamInterface<int> {};

} // namespace

TEST_P(RandomInput, BreaksNothing) {
    const Outing& outing = GetParam();
    // The frames are divided among all outings of the game. With 10 outings a short run gives
    // 30,000 / 10 + 1 = 3,001 to each.
    const int share = shortOrLong(30'000, 1'000'000) / outingsOf(outing.start.game).size() + 1;
    writeSaves(data, outing.saves);
    Player player(repeatableOptions(outing.start, data));
    Monkey monkey(player, dice);
    // A visit may be given 0 frames, and then goes straight to leaving the screen. The first
    // failure ends the outing.
    while (monkey.frames() < share && !HasFailure())
        visit(player, monkey, dice.below(std::min(share, 12'000)));
    reportFigure(monkey.frames(), outing.start.game == Game::Bubble ? "frames from the bubble game's screens"
                                                                    : "frames from the race game's screens");

    // Saves with extreme counts may cause complaints in the log, so only the other two kinds are
    // held to a silent one.
    if (outing.saves == Saves::None || outing.saves == Saves::Rich) {
        EXPECT_EQ(complaintsIn(log.text()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Bubble, RandomInput, testing::ValuesIn(outingsOf(Game::Bubble)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Race, RandomInput, testing::ValuesIn(outingsOf(Game::Race)),
                         testing::PrintToStringParamName());

/// A monkey alone seldom finds the later worlds, and hardly ever wins, so a good player takes turns with it.
TEST_P(RandomShots, BreakNoLevel) {
    writeSaves(data, Saves::Rich);
    // A short run steps from 20 to 0 and so plays level 20 alone, while a long one plays all
    // twenty.
    for (int level = 20; level >= 1; level -= shortOrLong(20, 1)) {
        SCOPED_TRACE(level);
        // A global outlives the Player, so it is set anew for each level.
        g_bAllowedExit = true;
        Player player(repeatableOptions({Game::Bubble, "GameLayer", GetParam(), level}, data));
        Monkey monkey(player, dice);
        BubbleBot bot(player, {.seed = enduranceSeed()});
        // In one of three turns the monkey interferes for at least 20 frames. In the others it
        // gets 0 and does nothing.
        for (int shots = 0; shots < 60 && bot.shoot(); ++shots)
            monkey.play(Monkey::Mood::Absorbed, dice.oneIn(3) ? 20 : 0);
        const GameLayer* board = GameLayer::running();
        // The board may be gone by now, which counts as not won.
        reportFigure(1, board && board->outcome() == GameLayer::Outcome::Won
                            ? "levels won by the bot and the monkey in turns"
                            : "levels not won by the bot and the monkey in turns");
        visit(player, monkey, 1000);
    }
    EXPECT_EQ(complaintsIn(log.text()), "");
}

// Range leaves out its end, hence the + 1 to reach the last world.
INSTANTIATE_TEST_SUITE_P(Story, RandomShots, testing::Range<int>(1, kWorlds.size() + 1),
                         testing::PrintToStringParamName());

/// A boss and a bonus phase lie minutes into a stage, so a good driver takes turns with the monkey.
TEST_P(RandomRace, BreaksNoStage) {
    const int stage = GetParam();
    writeSaves(data, Saves::Rich);
    GameScene::levelID = stage;
    // The remainder keeps the index within `dps`, whatever the stage.
    HeroType::heroType = stage % std::size(HeroType::dps);
    Player player(repeatableOptions({Game::Race, "MainScene"}, data));
    Monkey monkey(player, dice);
    RaceBot bot(player);

    const int goal = stage + shortOrLong(1, 4);
    for (int turn = 0; GameScene::levelID < goal; ++turn) {
        // Turns a stage that never ends into a failure instead of a test that hangs.
        ASSERT_LT(turn, 2000) << "stage " << GameScene::levelID << " does not end";
        if (bot.playUntil([] { return GameScene::isOver; }, dice.between(1, 3))) {
            // The race is over but the goal is not reached, so the button has to show up and be
            // tapped before the turns go on.
            ASSERT_TRUE(player.waitUntil([&] { return player.sees("fuhuo_buy_01.png"); }));
            player.wait(1);
            player.tapOn("fuhuo_buy_01.png");
        }
        monkey.play(Monkey::Mood::Absorbed, 60);
    }
    reportFigure(goal - stage, "stages raced by the bot and the monkey in turns");
    EXPECT_TRUE(monkey.leaveScreen());
    EXPECT_EQ(complaintsIn(log.text()), "");
}

INSTANTIATE_TEST_SUITE_P(Stage, RandomRace, testing::ValuesIn({0, 2, 5, 8}),
                         testing::PrintToStringParamName());
