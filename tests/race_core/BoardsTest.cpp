/*
 * Opens each board or dialog in turn and checks that touches on it do not get through to the
 * screen below, while its own button still works. A table describes the boards by small functions
 * that open, close and verify them, and one loop runs the same steps on each row. screenBeneath()
 * is taken before and after the touches, and the two must be equal. The rows share the game's
 * global state, so the helpers set the coins, lessons and boats they need before a screen is
 * built.
 */
#include "Build.h"
#include "HeroType.h"
#include "RaceTest.h"

using namespace engine;
using namespace testing;

namespace {

/// A button of the screen beneath a board, and its picture while it is held, if that differs.
struct Beneath {
    Vec2 point;
    const char* pressed = nullptr;
};

/// A player who presses, taps and drags on the boards and dialogs of the race game and its hangar.
class Boards : public RaceTest {
protected:
    /// What the screen beneath would show of a touch that reached it.
    std::vector<std::string> screenBeneath() const {
        // Labelled strings, so that a failed comparison names the value that changed.
        std::vector<std::string> state = {player->sceneName(),
                                          "coins " + std::to_string(GameScene::moneys),
                                          "gems " + std::to_string(GameScene::baoshi),
                                          "dashes " + std::to_string(GameScene::daoju4Count),
                                          "boat " + std::to_string(HeroType::heroType),
                                          "record"};
        // Extends the "record" entry, which has to be the last in the list at this point.
        for (const int value : saved(0, 132))
            state.back() += ' ' + std::to_string(value);
        // Where this picture lies gives away any scrolling of the list of boats.
        if (player->sceneName() == "HeroType")
            state.push_back("list at " + std::to_string(boxOf("deng0.png").center().y));
        if (player->sceneName() == "MainScene") {
            state.push_back("lane " + std::to_string(boat().lane));
            state.push_back(boat().laneMoving || boat().jumping || boat().firing ? "moving" : "still");
        }
        return state;
    }

    /// Leads a first-time player from the boats to the workshop's last step.
    void reachTheWorkshopsLastLesson() {
        for (const Vec2 offered : {Vec2(285, 627), Vec2(469, 42), Vec2(475, 350), Vec2(168, 695)}) {
            player->tap(offered);
            player->wait(2.2f);
        }
        player->tap({115, 196});
        player->wait(1);
    }
};

// The weapon button has no held picture to look for, so only the "moving" or "still" in
// screenBeneath() would betray a touch on it.
const std::vector<Beneath> kRaceControls = {
    {RaceBot::kDashButton, "JS-Button02.png"},
    {{520, 140}, "right02.png"}, // Above the again button of the results, which lies over it.
    {RaceBot::kPauseButton, "pause_button02.png"},
    {RaceBot::kWeaponButton},
};

TEST_F(Boards, ATouchOnABoardReachesNothingBeneathItButItsOwnButtonsWork) {
    // `lessons` is 0 for a newcomer who owns no boat and 1 for a player who has finished the
    // lessons and owns the first. The globals are set before open(), so that the screen starts
    // from them.
    const auto enter = [&](const char* screen, int coins, int lessons) {
        GameScene::teacheIsOver = lessons;
        GameScene::moneys = coins;
        std::ranges::fill(GameScene::buyCar, 0);
        GameScene::buyCar[0] = lessons; // They buy the first boat.
        HeroType::heroType = 0;
        open(screen);
    };
    const auto shopFor = [&](int coins, Vec2 boat) {
        enter("HeroType", coins, 1);
        player->tap(boat);
    };
    const auto race = [&] {
        GameScene::teacheIsOver = 1;
        // Pays for the revive at 200, which leaves the 1800 that row expects.
        GameScene::moneys = 2000;
        GameScene::daoju4Count = 1;
        beginRace();
        // With a full bar and a dash in stock the controls beneath are live, so a touch that got
        // through would have a visible effect. The boat has to exist first, hence after
        // beginRace().
        boat().energyFull = true;
    };
    const Vec2 secondBoatsBuyButton(240, 390), thirdBoatsBuyButton(285, 207);

    const struct {
        const char* board;
        std::function<void()> open;
        const char* shown; ///< What shows while the board is up.
        Vec2 body;         ///< On the board, away from its buttons.
        // Controls that lie under the board, pressed one by one while it is up.
        std::vector<Beneath> beneath;
        std::function<void()> close;
        // Called once, after close(). It may act as well as look: one row waits for the next
        // scene, another taps again.
        std::function<bool()> closed;
    } boards[] = {
        {"too few coins for a boat",
         [&] { shopFor(4000, thirdBoatsBuyButton); },
         "109.png",
         {130, 580},
         {{secondBoatsBuyButton, "suolian02.png"}},
         [&] { player->tapOn("buy (1).png"); },
         [&] { return !player->sees("109.png") && GameScene::moneys == 4000; }},
        {"a boat bought",
         [&] { shopFor(8000, thirdBoatsBuyButton); },
         "109.png",
         {130, 580},
         {{secondBoatsBuyButton, "suolian02.png"}},
         [&] { player->run(70); },
         [&] {
             // Read before the tap below, which changes the boat. With the board gone, the point
             // that lay on it belongs to the list again, and tapping it selects the first boat, so
             // heroType goes from 2 to 0.
             const bool gone = !player->sees("109.png") && HeroType::heroType == 2;
             player->tap({130, 580});
             return gone && HeroType::heroType == 0;
         }},
        {"the details of the weapon",
         [&] {
             enter("Build", 2000, 1);
             player->tap({168, 695});
         },
         "xingneng_board.png",
         {118, 420},
         {{{168, 545}, "up_gaizhuang02.png"}},
         [&] { player->tapOn("gaizhuang_button01.png"); },
         [] { return Build::isBuyZhuanbei[0][0] == 1; }},
        {"the workshop's lesson",
         [&] {
             enter("HeroType", 2000, 0);
             reachTheWorkshopsLastLesson();
         },
         "next01.png",
         {300, 500},
         {{{115, 196}, "gaizhuang_button02.png"}, {{475, 350}, "yijiangaizhuang02.png"}},
         [&] { player->tapOn("next01.png"); },
         [&] { return player->waitForScene("BuyGood", 0.2f); }},
        {"the pause",
         [&] {
             race();
             bot->press(RaceBot::kPauseButton);
             player->wait(0.5f);
         },
         "pause_board.png",
         {130, 780},
         kRaceControls,
         [&] { player->tapOn("continue01.png"); },
         [&] { return waitForPhase(Phase::Running); }},
        {"the revive offer",
         [&] {
             race();
             sink();
         },
         "fuhuo_board.png",
         {150, 500},
         kRaceControls,
         [&] { player->tapOn("fuhuo_buy_01.png"); },
         [&] { return waitForPhase(Phase::Running) && GameScene::moneys == 1800; }},
        {"the results",
         [&] {
             race();
             sink();
             player->tapOn("fuhuoquxiao.png");
             // A failed ASSERT leaves only this lambda; the loop then goes on to its own check of
             // `shown`.
             ASSERT_TRUE(player->waitUntil([&] { return player->sees("again_button01.png"); }));
         },
         "score_board.png",
         {270, 620},
         kRaceControls,
         [&] { player->tapOn("again_button01.png"); },
         [&] { return player->waitForScene("BuyGood", 1); }},
    };

    for (const auto& board : boards) {
        SCOPED_TRACE(board.board);
        board.open();
        ASSERT_TRUE(player->sees(board.shown));
        // Empties the record, so that the later call returns only sounds made by the touches in
        // between.
        player->takeSounds();
        const auto before = screenBeneath();

        player->tap(board.body);
        for (const auto& [point, pressed] : board.beneath) {
            player->down(point);
            // Gives the screen a frame in which a held picture could appear.
            player->run();
            // Without a held picture this passes, and the comparison of states below has to catch
            // the touch.
            EXPECT_TRUE(!pressed || !player->sees(pressed)) << pressed;
            player->up(point);
            player->run();
        }
        // Dragging upwards would scroll the list of boats or make the boat jump, and
        // screenBeneath() notices both.
        player->drag(board.body, board.body + Vec2(0, 150));

        EXPECT_EQ(screenBeneath(), before);
        EXPECT_THAT(player->takeSounds(), IsEmpty());
        EXPECT_TRUE(player->sees(board.shown));
        // Closing comes last, since it changes the coins, boat or scene that the comparison above
        // needs untouched.
        board.close();
        EXPECT_TRUE(board.closed());
    }
}

} // namespace
