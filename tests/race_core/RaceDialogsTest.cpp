/*
 * Takes a race through its pause, revive offer and results, and checks what each of them freezes,
 * saves, silences or charges for. SetUp() starts a race with one dash in stock, and the tests then
 * open a dialog, press its buttons and let time pass. Several press a second button straight after
 * the first or act during the countdown, where input must have no effect. The music is compared
 * with the track noted at the start, an empty name meaning silence.
 */
#include "PauseLayer.h"
#include "RaceTest.h"

using namespace engine;
using namespace testing;

namespace {

class RaceDialogs : public RaceTest {
protected:
    void SetUp() override {
        // Set before the race begins, so that the dash button has something to spend.
        GameScene::daoju4Count = 1;
        beginRace();
    }

    void declineAndSeeResults() {
        // The race must be running. The results are ready only when their again button shows, so
        // callers can press buttons at once.
        sink();
        player->tapOn("fuhuoquxiao.png");
        ASSERT_TRUE(player->waitUntil([&] { return player->sees("again_button01.png"); }));
    }
};

TEST_F(RaceDialogs, APauseFreezesTheRaceUntilTheCountdownAfterContinue) {
    const std::string track = player->music();
    GameScene::fenshu = 70;
    // Serves as a clock: the 100 frames must still be there after the pause and one second of
    // countdown.
    boat().raiseShield(100);
    bot->press(RaceBot::kPauseButton);
    const int distance = GameScene::score;
    // Pausing already carries the 70 points over into mubiaoScore.
    EXPECT_EQ(GameScene::mubiaoScore, 70);
    EXPECT_EQ(player->music(), "");
    player->wait(3);
    expectControlsDead();

    player->tapOn("continue01.png");
    // Continue has been chosen, so neither this button nor the back key a second later may have an
    // effect.
    player->tapOn("menu01.png");
    player->wait(1);
    player->back();
    EXPECT_FALSE(player->sees("pause_board.png"));
    EXPECT_EQ(player->music(), track);
    EXPECT_EQ(GameScene::score, distance);
    EXPECT_EQ(boat().shieldFrames, 100);

    // The countdown is still on after 1 second and over after 2.3.
    player->wait(1.3f);
    EXPECT_GT(GameScene::score, distance);
    bot->press(RaceBot::kLeftButton);
    EXPECT_TRUE(boat().laneMoving);
}

TEST_F(RaceDialogs, TheBackgroundSavesInMidRaceAndTheReturnLeavesTheMusicAsItWas) {
    // Used in three states: in the race and in the countdown the track comes back, under the pause
    // the silence stays.
    const auto leaveAndReturn = [&] {
        player->background();
        EXPECT_EQ(player->music(), "");
        player->foreground();
    };
    const std::string track = player->music();
    // Lies right at the boat, so the next frame collects it and 2000 coins become 2001.
    race().placeCoin(2, 0)->setY(boat().y());
    player->run();
    leaveAndReturn();
    EXPECT_THAT(saved(Coins), ElementsAre(2001));
    EXPECT_EQ(player->music(), track);

    bot->press(RaceBot::kPauseButton);
    leaveAndReturn();
    EXPECT_EQ(player->music(), "");
    player->tapOn("continue01.png");
    player->wait(0.5f);
    leaveAndReturn();
    EXPECT_EQ(player->music(), track);

    // A dash is taken during the countdown already, and closing the window saves that too.
    bot->press(RaceBot::kDashButton);
    // Destroying the player closes the game; the stock, which was 1, must then be saved as 0.
    player.reset();
    EXPECT_THAT(saved(Stocks + 4), ElementsAre(0));
}

TEST_F(RaceDialogs, TheLastDropOfBloodSinksTheBoatAlsoWhenTheTrailingBarIsEmptyAlready) {
    // Leaves so little that the bar, which hurries near its end, can overshoot to 0.
    boat().setBlood(-401.99f);
    framesUntil([] { return GameScene::uiLayer->trailBar->size().width == 0; });
    sink();
}

TEST_F(RaceDialogs, ThePauseLayerSwitchesMusicAndSound) {
    const std::string track = player->music();
    // The music still plays right after this; the pause is given half a second before its buttons
    // are used.
    player->back();
    EXPECT_EQ(player->music(), track);
    player->wait(0.5f);

    player->tapOn("music_button01.png");
    player->tapOn("sound_button01.png");
    EXPECT_EQ(player->music(), "");
    // One picture for the music and one for the sound.
    EXPECT_THAT(player->all("turn_off.png"), SizeIs(2));
    player->tapOn("music_button01.png");
    EXPECT_EQ(player->music(), track);

    // Drops the sounds recorded so far, so that the 20 seconds of race that follow are judged
    // alone.
    player->takeSounds();
    player->tapOn("continue01.png");
    player->wait(20);
    EXPECT_THAT(player->takeSounds(), IsEmpty());
}

TEST_F(RaceDialogs, HelpOverThePauseReturnsToIt) {
    player->back();
    PauseLayer::callbackHelp();
    ASSERT_TRUE(player->waitForScene("HelpScene"));
    player->back();
    ASSERT_TRUE(player->waitForScene("MainScene"));
    player->tapOn("continue01.png");
    // Leaves time for the countdown to finish.
    player->wait(4);
    EXPECT_EQ(race().phase(), Phase::Running);

    // Setting the flag is enough: the board appears on the next frame.
    GameScene::isPause = true;
    player->run();
    EXPECT_TRUE(player->sees("pause_board.png"));
}

// Each row presses one way out and then another button at once; the scene that follows must be
// that of the first.
TEST_F(RaceDialogs, EachWayOutSavesAndTakesOnlyTheFirstPress) {
    const struct {
        bool wrecked;
        const char* button;
        const char* otherButton;
        const char* next;
    } ways[] = {{false, "restart01.png", "menu01.png", "BuyGood"},
                {false, "menu01.png", "continue01.png", "HeroType"},
                {true, "again_button01.png", "back_button01.png", "BuyGood"},
                {true, "back_button01.png", "again_button01.png", "HeroType"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        raceAgain();
        // A fresh gem on each pass, so the saved number can match only if this way out has written
        // it.
        const int gems = ++GameScene::baoshi;
        way.wrecked ? declineAndSeeResults() : player->back();
        player->wait(0.5f);
        bot->press(boxOf(way.button).center());
        bot->press(boxOf(way.otherButton).center());
        ASSERT_TRUE(player->waitForScene(way.next, 2));
        EXPECT_THAT(saved(Gems), ElementsAre(gems));
        EXPECT_EQ(player->music(), "");
        EXPECT_EQ(GameScene::gameLayer, nullptr);
    }
}

TEST_F(RaceDialogs, RevivesCostCoinsAndThenGems) {
    // Holds references to the globals, so assigning to `wallet` below changes the player's real
    // coins or gems.
    const std::pair<int&, int> prices[] = {
        {GameScene::moneys, 200}, {GameScene::baoshi, 5}, {GameScene::baoshi, 20}, {GameScene::baoshi, 20}};
    for (const auto& [wallet, price] : prices) {
        sink();
        EXPECT_TRUE(player->sees(std::to_string(price)));
        expectControlsDead();
        // One short of the price must be refused; the exact price is then taken and leaves 0.
        wallet = price - 1;
        player->tapOn("fuhuo_buy_01.png");
        wallet = price;
        player->tapOn("fuhuo_buy_01.png");
        EXPECT_EQ(wallet, 0);
        EXPECT_FALSE(player->sees("fuhuo_board.png"));

        ASSERT_TRUE(waitForPhase(Phase::Running));
        // The first revive restores the full 400. isBreak30 is set at the end of the pass, so the
        // later ones give 30 percent of maxBlood.
        EXPECT_EQ(boat().getBlood(), race().isBreak30 ? Hero::maxBlood * 0.3f : 400);
        EXPECT_EQ(framesUntil([] { return !boat().shielded; }), 299);
        race().isBreak30 = true;
    }
}

TEST_F(RaceDialogs, AnOfferThatHasRunOutCannotBeBought) {
    sink();
    // The offer lasts about 10 seconds: at 9.9 the music still plays, at 10.1 it has stopped.
    player->wait(9.9f);
    EXPECT_NE(player->music(), "");
    player->wait(0.2f);
    EXPECT_EQ(player->music(), "");

    // Too late to buy, so the 2000 coins stay whole, and from here the race can only end.
    player->tapOn("fuhuo_buy_01.png");
    EXPECT_EQ(GameScene::moneys, 2000);
    player->wait(2);
    EXPECT_EQ(GameScene::gameState, GameState::RaceOver);
    player->back();
    expectControlsDead();
    EXPECT_FALSE(player->sees("pause_board.png"));
}

TEST_F(RaceDialogs, TheResultsCountUpAndOnlyABeatenTargetIsStamped) {
    // Equalling the target of 250 earns no stamp and beating 249 earns one, so 250 - target is
    // also the number of stamps.
    for (const int target : {250, 249}) {
        GameScene::mubiaoScore = target;
        raceAgain();
        GameScene::fenshu = 250;
        GameScene::levelMoney = 120;
        race().fullComboFrames = 130;
        declineAndSeeResults();

        // Reads the last three nodes shown, so it relies on the tallies being drawn after
        // everything else.
        const auto tallies = [&] {
            const auto shown = player->nodes();
            return std::vector{shown.end()[-3].content, shown.end()[-2].content, shown.end()[-1].content};
        };
        // Caught halfway: the third tally is at 50 when the others are at 100, and there is no
        // stamp before they finish.
        ASSERT_TRUE(player->waitUntil([&] { return tallies()[2] == "50"; }));
        EXPECT_THAT(tallies(), ElementsAre("100", "100", "50"));
        EXPECT_FALSE(player->sees("record_basic.png"));
        player->wait(1);
        EXPECT_THAT(tallies(), ElementsAre("250", "130", "120"));
        EXPECT_THAT(player->all("record_basic.png"), SizeIs(250 - target));
    }
}

} // namespace
