/*
 * Plays hand-made levels through touches and checks the board, the score, the shown pictures and
 * the saved files. A test starts a level whose top row fixes what the launcher fires, lets game
 * time pass and then compares. The counts of held props are globals, which the tests set directly
 * instead of earning them.
 */
#include "BoardFixture.h"
#include "UserData.h"
#include "VictoryDialog.h"
#include "XmlManager.h"
#include "io/Files.h"

#include <filesystem>
#include <set>

using namespace engine;
using namespace testing;
using Outcome = GameLayer::Outcome;
using Rows = std::vector<std::string>;

namespace {

// Design units a second: the board's steady descent, negative because y grows upwards.
constexpr float kSlow = -6.4f;
constexpr Vec2 kStraightUp(250, 500);

/// One shot at `kStraightUp` wins it.
const Rows kDucks{"22222222", "........"};

/// Every straight shot meets a pig that has no free neighbour.
const Rows kWall{"22222222", "55555555"};

class BoardPlay : public BoardFixture {
protected:
    // Needs a level that one straight shot clears, such as kDucks. The wait after the outcome
    // brings up the victory dialog, whose buttons the callers press next.
    void win() {
        shoot(kStraightUp);
        ASSERT_TRUE(endsAs(Outcome::Won));
        player->wait(2.5f);
    }

    XmlManager& progress = *XmlManager::shareXmlManager();
};

TEST_F(BoardPlay, AWinIsRecordedAndLeadsToTheNextLevelOnce) {
    // Level 2 must exist before the win, because the dialog's next button loads it.
    data.write("Forest_2.xml", levelText(kWall));
    start(kDucks);
    shoot(kStraightUp);
    EXPECT_EQ(game().outcome(), Outcome::Open) << "animals are still falling";
    EXPECT_FALSE(game().canShoot());
    EXPECT_TRUE(player->sees("great.png"));

    ASSERT_TRUE(endsAs(Outcome::Won));
    player->wait(2.5f);
    ASSERT_GE(game().score(), 8 * 60);
    // One star for each full 480 points: 900 points give 1.
    EXPECT_EQ(game().stars(), game().score() / (8 * 60));
    EXPECT_TRUE(player->sees("star_left.png"));
    // The picture looked for is the digit of the hundreds, w5.png for a score of 540.
    EXPECT_TRUE(player->sees(formatted("source/w%d.png", game().score() / 100)));
    // The entry of story 1 holds level 1 with its stars and level 2, now listed with none.
    EXPECT_THAT(readLevelStars(data.read("levelConfig.xml"))->at(1), ElementsAre(game().stars(), 0));

    // The point is remembered because the button may be gone at the second press. That press must
    // not count again: the level reached is 2, not 3.
    const Vec2 next = player->all("next_level_normal.png").at(0).box.center();
    for (int press = 0; press < 2; ++press) {
        player->down(next);
        player->up(next);
    }
    ASSERT_TRUE(player->waitForScene("GameLayer"));
    EXPECT_EQ(progress.levelId, 2);
    EXPECT_EQ(picture(), kWall);
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(BoardPlay, AHighScoreIsCountedUpInSteps) {
    start({"22222222", "22222222", "22222222", "........"});
    // A held eliminate prop raises what the baskets pay, which helps to lift the score of 24 ducks
    // above 2500.
    g_iProp_YSheet = 1;
    shoot(kStraightUp);
    ASSERT_TRUE(endsAs(Outcome::Won));

    // The first value is read before a frame has run, so the count must start at 0. It then shows
    // 2500 and the score itself; the set merges the repeats of later frames.
    std::set<int> shown;
    for (int frame = 0; frame < 5; ++frame, player->run())
        shown.insert(game().childByTag<VictoryDialog>(2)->shownScore());
    EXPECT_THAT(shown, ElementsAre(0, 2500, game().score()));
}

TEST_F(BoardPlay, AWorldsLastLevelOpensTheNextWorldAndTheVeryLastLeadsBack) {
    start(kDucks, 2, 20);
    win();
    player->tapOn("next_level_normal.png");
    ASSERT_TRUE(player->waitForScene("GameLayer"));
    // Level 20 ends a world, so story 2 leads to level 1 of story 3. The list of stories counts
    // from 0, which puts story 3 at index 2.
    EXPECT_EQ(std::pair(progress.storyId, progress.levelId), std::pair(3, 1));
    EXPECT_FALSE(readStories(data.read("storyConfig.xml"))->at(2).locked);

    // Story 6 has no successor: the button leads to the level selection and the story stays 6.
    start(kDucks, 6, 20);
    win();
    player->tapOn("next_level_normal.png");
    EXPECT_TRUE(player->waitForScene("LevelLayer"));
    EXPECT_EQ(progress.storyId, 6);
    EXPECT_EQ(player->music(), "music/Music_Back.mp3");
}

TEST_F(BoardPlay, AWinWithStarsOnAWorldsLastLevelOpensTheNextWorldHoweverTheDialogIsLeft) {
    const auto isLocked = [&](int story) {
        return readStories(data.read("storyConfig.xml"))->at(story - 1).locked;
    };
    // Saved with one prop before the start, so that the file would still say 1 if the win did not
    // store the spending.
    g_iProp_Ice = 1;
    UserData::save();
    start(kDucks, 2, 20);
    player->tapOn("sight_line_normal.png");
    ASSERT_EQ(g_iProp_Ice, 0);
    win();
    ASSERT_GE(game().stars(), 1);
    EXPECT_FALSE(isLocked(3)) << "a kill at the victory dialog leaves this";
    // Set back to 1 in memory, so that the 0 checked below can only come from the file.
    g_iProp_Ice = 1;
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(g_iProp_Ice, 0) << "the prop spent comes back after a kill at the victory dialog";
    player->tapOn("return_room_normal.png");
    ASSERT_TRUE(player->waitForScene("LevelLayer"));
    EXPECT_FALSE(isLocked(3));

    // A win of a level before the last opens no world.
    start(kDucks, 3, 19);
    win();
    player->tapOn("agame_normal.png");
    ASSERT_TRUE(player->waitForScene("GameLayer"));
    EXPECT_TRUE(isLocked(4));
}

TEST_F(BoardPlay, TheBoardHurriesDownSlowsAndIsLostAtTheLine) {
    // The top string of seven is row 6, which puts the pigs in row 5, the lowest row with bubbles.
    start({"22222222", "55555555", "........", "........", "........", "........", "........"});
    g_iProp_Sprite = 1;
    EXPECT_NEAR(measureSpeed(), -57.6f, 0.1f);
    player->wait(4);
    EXPECT_NEAR(measureSpeed(), kSlow, 0.1f);

    ASSERT_TRUE(endsAs(Outcome::Lost, 70));
    // The loss comes when the centres of the pigs' row have sunk to 277.5.
    EXPECT_NEAR(game().calcCircleCenter({5, 0}).y, 277.5f, 0.2f);

    // After the loss neither button does anything: no pause dialog opens and the prop is not
    // spent.
    player->tapOn("pause_normal.png");
    player->tapOn("time_stands_still_normal.png");
    EXPECT_FALSE(player->sees("pause_bg.png"));
    EXPECT_EQ(g_iProp_Sprite, 1);

    player->wait(2);
    player->tapOn("again_gray.png");
    ASSERT_TRUE(player->waitForScene("GameLayer"));
    EXPECT_EQ(game().outcome(), Outcome::Open);
}

TEST_F(BoardPlay, ShotsWithoutAFreeCellAreDiscardedAndThe59thLoses) {
    start(kWall);
    // Row 0 is full, so each shot finds no cell to snap to. A level has 59 bubbles, and these are
    // the first 58.
    for (int shot = 1; shot < 59; ++shot)
        shoot(kStraightUp);
    EXPECT_EQ(picture(), kWall);
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(game().outcome(), Outcome::Open);

    // A bare tap, not shoot, because the last bubble must lose the game without a wait for its
    // flight.
    player->tap(kStraightUp);
    EXPECT_EQ(game().outcome(), Outcome::Lost);
    EXPECT_TRUE(player->sees("rescue_failure_bg.png"));
}

TEST_F(BoardPlay, TheLauncherDrawsFromTheFirstFourAnimalsElseFromAnyThatAreLeftElseFromAll) {
    // In 2b250314 the bomb is no animal and the second 2 is a repeat, so the first four are 2, 5,
    // 0 and 3; the 1 and the 4 come too late, although 4 fills the row below. Without an animal in
    // the top row the lower one supplies 1 and 3, and without any at all the six kinds are open.
    const std::pair<Rows, std::set<int>> boards[] = {{{"2b250314", "44444444"}, {2, 5, 0, 3}},
                                                     {{"pppppppp", "13131313"}, {1, 3}},
                                                     {{"pppppppp", "pppppppp"}, {0, 1, 2, 3, 4, 5}}};
    for (const auto& [rows, animals] : boards) {
        start(rows);
        std::set<int> drawn;
        // Fewer than the 59 bubbles of a level, yet enough to meet every kind: with six equally
        // likely ones, a given kind stays away with a chance of about 0.01 percent.
        for (int shot = 0; shot < 50; ++shot) {
            const int preview = game().nextAnimal();
            shoot(kStraightUp);
            EXPECT_EQ(game().loadedAnimal(), preview);
            drawn.insert(preview);
        }
        EXPECT_EQ(drawn, animals);
    }
}

TEST_F(BoardPlay, OnlyAimsBetween30And150DegreesFire) {
    // Opened without waiting, so that the tap falls into the opening, when it must fire nothing.
    open(kWall);
    player->tap(kStraightUp);
    player->wait(3);
    EXPECT_EQ(game().bubblesLeft(), 59) << "the opening takes no touches";

    // Seen from (250, 170), the point (80, 270) lies at 149.5 degrees and fires, while (80, 260)
    // lies at 152.1 and does not. A release on (250, 170) itself has no direction. One below it is
    // mirrored upwards: (350, 90) counts as 38.7 degrees.
    const std::pair<Vec2, bool> releases[] = {{{500, 200}, false}, {{80, 270}, true}, {{80, 260}, false},
                                              {{250, 170}, false}, {{350, 90}, true}, {{450, 370}, true}};
    for (const auto& [point, fires] : releases) {
        const int before = game().bubblesLeft();
        shoot(point);
        // The flag converts to the number of bubbles spent, 1 or 0.
        EXPECT_EQ(before - game().bubblesLeft(), fires) << point.x << ", " << point.y;
    }
}

TEST_F(BoardPlay, EveryLegalAimSoonSticksBelowTheCeiling) {
    for (const Rows& rows : {Rows{"...01...", "........", "........", "........"},
                             Rows{"22222222", "55555555", "13131313", "........", "........"}}) {
        // Half-degree steps from 30.75 to 149.25, just inside both limits. Each aim gets a fresh
        // level, so earlier shots cannot catch a later one.
        for (float degrees = 30.75f; degrees < 149.5f; degrees += 0.5f) {
            start(rows);
            const Vec2 heading(std::cos(radians(degrees)), std::sin(radians(degrees)));
            player->tap(GameLayer::kLauncher + heading * 250);
            ASSERT_TRUE(player->waitUntil([] { return game().canShoot(); }, 2)) << degrees;
            EXPECT_NE(picture(), rows) << degrees;
        }
    }
}

TEST_F(BoardPlay, AShotThatLeavesTheFieldIsDiscarded) {
    // Once the ceiling has sunk below the launcher, nothing is left to catch a shot.
    const Rows rows{"2.......", "........"};
    start(rows);
    // At 6.4 units a second, 100 seconds lower the board by about 640 units.
    player->wait(100);
    player->tap(kStraightUp);
    EXPECT_FALSE(game().canShoot());
    // The shot has stuck nowhere, as the unchanged picture shows, and still the launcher is free
    // within a second.
    EXPECT_TRUE(player->waitUntil([] { return game().canShoot(); }, 1));
    EXPECT_EQ(picture(), rows);
    EXPECT_EQ(game().score(), 0);
}

TEST_F(BoardPlay, GroupsBurstWhatHungFromThemFallsAndARunOfThemIsACombo) {
    start({"22...2.2", ".5...2..", ".22..2..", "........"});
    // The launcher fires ducks, the one animal of the top row. Here the shot touches both ducks of
    // row 1 and makes three, which burst; the pig in row 2 hangs from row 3 and stays.
    shootAt({0, 2});
    EXPECT_THAT(picture(), ElementsAre("22...2.2", ".5...2..", ".....2..", "........"));
    EXPECT_FALSE(player->sees("combo.png"));
    EXPECT_FALSE(player->sees("good.png"));

    // The shot joins the column of three ducks above it. This second burst in succession makes the
    // combo count 2.
    shootAt({0, 5});
    EXPECT_THAT(picture(), ElementsAre("22.....2", ".5......", "........", "........"));
    EXPECT_TRUE(player->sees("combo.png") && player->sees("2") && player->sees("good.png"));

    // With the two ducks on the left this makes three in the top row. The pig hung from them, so
    // it falls without being part of the group.
    shootAt({3, 2});
    EXPECT_THAT(picture(), ElementsAre(".......2", "........", "........", "........"));
    EXPECT_TRUE(player->sees("Pig/Smile/Smile0001.png"));
    player->wait(0.85f);
    EXPECT_TRUE(player->sees("3")) << "the end of the previous count must not blank this one";
}

TEST_F(BoardPlay, ScoreFiguresRiseInFrontOfThePropButtons) {
    start(kDucks);
    shoot(kStraightUp);
    const auto isFigure = [](const ShownNode& node) { return node.content.starts_with("source/g"); };
    ASSERT_TRUE(player->waitUntil([&] { return std::ranges::any_of(player->nodes(), isFigure); }, 5));

    // Kept in one vector, since the iterators compared below must belong to the same one. Nodes
    // come in drawing order, so a button before the figure lies behind it; a missing button gives
    // the end and fails the check too.
    const auto nodes = player->nodes();
    const auto figure = std::ranges::find_if(nodes, isFigure);
    for (const std::string prop : {"time_stands_still", "recovery_force", "ideas_eliminate", "sight_line"}) {
        const auto button = std::ranges::find(nodes, prop + "_normal.png", &ShownNode::content);
        EXPECT_LT(button, figure) << prop;
    }
}

TEST_F(BoardPlay, AReleaseDuringTheFlightFiresNextButNotAtAClearedBoard) {
    // On the wall the second release waits for the first shot to end and then fires: 59 - 2 = 57
    // left. The ducks are cleared by the first shot, so the second never leaves and 58 remain.
    for (const auto& [rows, fired] : {std::pair(kWall, 2), std::pair(kDucks, 1)}) {
        start(rows);
        player->tap(kStraightUp);
        player->tap(kStraightUp);
        EXPECT_EQ(game().bubblesLeft(), 58);
        player->wait(4);
        EXPECT_EQ(game().bubblesLeft(), 59 - fired);
    }
    EXPECT_EQ(game().outcome(), Outcome::Won);
}

TEST_F(BoardPlay, PauseHoldsTheBoardAlsoFromTheOpeningOn) {
    open({"22222222", "55555555", "........"});
    player->tapOn("pause_normal.png");
    player->wait(4);
    player->tap({250, 750});
    // An exact comparison: the board still stands at the height it starts from, so the opening has
    // not moved it.
    EXPECT_EQ(game().calcCircleCenter({0, 0}).y, 627.5f);
    EXPECT_EQ(game().bubblesLeft(), 59);

    player->tapOn("dlg_pause_normal.png");
    EXPECT_FALSE(player->sees("pause_bg.png"));
    EXPECT_NEAR(measureSpeed(), kSlow, 0.1f);

    // A shot in flight still snaps, and then stands with the rest.
    player->tap(kStraightUp);
    // Pauses while the shot is in the air: the board must stand, yet the shot must reach its cell.
    player->tapOn("pause_normal.png");
    EXPECT_EQ(measureSpeed(), 0);
    player->wait(5);
    player->tapOn("pause_normal.png");
    // Row 0 was empty, so its one bubble is the shot. Its picture must sit at the centre of its
    // cell, or it would not move with the board.
    const tagBubble snapped = game().board().occupied(0, 0).at(0);
    EXPECT_NEAR(player->all("bubble.png").back().box.center().y, game().calcCircleCenter(snapped).y, 0.5f);
}

TEST_F(BoardPlay, ABubbleSnappedDuringTheFastDescentStaysInLine) {
    start({"22222222", "55555555", "........", "........", "........", "........", "........"});
    ASSERT_NEAR(measureSpeed(), -57.6f, 0.1f);
    shoot(kStraightUp);
    player->wait(0.5f);
    // Rows 0 to 4 were free below the pigs, so the first bubble found there is the shot.
    const tagBubble snapped = game().board().occupied(0, 4).at(0);
    // At 57.6 units a second the board moves 0.96 in a sixtieth of a second, so this tolerance
    // shows even a single frame of lag.
    EXPECT_NEAR(player->all("bubble.png").back().box.center().y, game().calcCircleCenter(snapped).y, 0.05f);
}

TEST_F(BoardPlay, AWinUnderThePauseDialogClosesIt) {
    start(kDucks);
    shoot(kStraightUp);
    // The ducks are still falling here; the pause must not keep the win from coming.
    player->tapOn("pause_normal.png");
    ASSERT_TRUE(endsAs(Outcome::Won));
    EXPECT_FALSE(player->sees("pause_bg.png"));
}

TEST_F(BoardPlay, ALossUnderThePauseDialogClosesIt) {
    start({"22222222", "55555555", "........", "........", "........", "........", "........", "........"});
    // The pigs, in row 6, are still above the 277.5 at which they would lose by themselves. The
    // last 22.5 units take about 3.5 seconds, time enough for one shot.
    ASSERT_TRUE(player->waitUntil([] { return game().calcCircleCenter({6, 0}).y < 300; }, 120));

    // A long, flat shot is still flying when the pause opens, and snaps below the pigs, past the line.
    player->tap(GameLayer::kLauncher + Vec2(std::cos(radians(32)), std::sin(radians(32))) * 250);
    player->tapOn("pause_normal.png");
    ASSERT_TRUE(endsAs(Outcome::Lost));
    EXPECT_FALSE(player->sees("pause_bg.png"));
    player->tapOn("again_gray.png");
    // Between two scenes there may be no running layer, and game() dereferences it, so that is
    // tested first.
    EXPECT_TRUE(player->waitUntil([] { return GameLayer::running() && game().outcome() == Outcome::Open; }));
}

TEST_F(BoardPlay, SpeedPropsLastFiveSecondsAndMayOverlap) {
    start(kWall);
    g_iProp_Sprite = 4;
    g_iProp_WSheet = 2;
    player->wait(1);

    const std::pair<std::string, float> stand{"time_stands_still_normal.png", 0};
    const std::pair<std::string, float> lift{"recovery_force_normal.png", 12.8f};
    // The first prop starts at 0 s and the second at about 2 s. After the 4 s wait the first is
    // over while the second runs on to about 7 s, so its speed shows; half a second later the
    // board is slow again.
    for (const auto& [first, second] : {std::pair(stand, lift), std::pair(lift, stand)}) {
        player->tapOn(first.first);
        EXPECT_NEAR(measureSpeed(), first.second, 0.1f);
        player->wait(1.5f);
        player->tapOn(second.first);
        player->wait(4);
        EXPECT_NEAR(measureSpeed(), second.second, 0.1f);
        player->wait(0.5f);
        EXPECT_NEAR(measureSpeed(), kSlow, 0.1f);
    }

    // The second press is spent without prolonging the first; the third finds no prop.
    for (int press = 0; press < 3; ++press) {
        // The two rounds above used two of the four, which leaves two for three presses. These
        // take 3 * 1.7 = 5.1 s, just past the end of the first; a prolonged effect would still
        // hold the board.
        player->tapOn(stand.first);
        player->wait(1.7f);
    }
    EXPECT_NEAR(measureSpeed(), kSlow, 0.1f);
    EXPECT_EQ(g_iProp_Sprite + g_iProp_WSheet, 0);
}

TEST_F(BoardPlay, EliminateTakesTheCommonestLowAnimalAndSightLineIsOnlySpent) {
    start({"55555552", "2255....", "225.....", "5......."});
    g_iProp_YSheet = g_iProp_Ice = 2;
    player->wait(0.5f);
    player->tapOn("sight_line_normal.png");
    EXPECT_EQ(g_iProp_Ice, 1);

    // Two presses clear the four ducks below the top row and the pig of row 0. The duck in the top
    // row stays, as do the pigs of rows 1 and 2.
    player->tapOn("ideas_eliminate_normal.png");
    player->tapOn("ideas_eliminate_normal.png");
    EXPECT_THAT(picture(), ElementsAre("55555552", "..55....", "..5.....", "........"));
    EXPECT_EQ(g_iProp_YSheet, 0);
}

TEST_F(BoardPlay, ATouchThatBeginsOnAPropButtonNeverAimsGreyedOrNot) {
    start(kWall);
    player->wait(1.5f);
    ASSERT_EQ(g_iProp_Sprite + g_iProp_WSheet + g_iProp_YSheet + g_iProp_Ice, 0) << "all four are grey";

    // Each would aim, mirrored, between 30 and 150 degrees.
    for (const float x : {100, 135, 180, 225, 315, 405, 440}) {
        // First a plain tap on the row of buttons, then a drag from it to a point that would fire
        // if the touch had begun on the field.
        shoot({x, 42});
        player->drag({x, 60}, kStraightUp);
        player->run(3);
        EXPECT_EQ(game().bubblesLeft(), 59) << x;
    }

    g_iProp_Ice = 1;
    player->wait(1);
    // With a prop held, a drag off the button neither spends it nor fires; the tap that follows
    // spends it.
    player->drag({405, 42}, kStraightUp);
    player->tapOn("sight_line_normal.png");
    player->run(3);
    EXPECT_EQ(g_iProp_Ice, 0);
    EXPECT_EQ(game().bubblesLeft(), 59);

    // Beside and above the row of buttons the board still aims.
    for (const Vec2 point : {Vec2(60, 42), Vec2(200, 100)}) {
        const int before = game().bubblesLeft();
        shoot(point);
        EXPECT_EQ(before - game().bubblesLeft(), 1) << point.x << ", " << point.y;
    }
}

TEST_F(BoardPlay, ACellThatASnapAndAPropBothTakeDropsOnce) {
    // A duck in column 5 of the top row makes three with columns 3 and 4. The pig in row 2 hangs
    // from column 3, so the burst drops it, while the prop may take it as well.
    start({"2..22...", "...5....", "........", "........"});
    g_iProp_YSheet = 1;
    player->wait(1);
    const Vec2 prop = player->all("ideas_eliminate_normal.png").at(0).box.center();

    player->tap(game().calcCircleCenter({3, 5}));
    // Waits for the moment when the burst has emptied the cells, and presses at once, at a point
    // found beforehand. Two falling pig pictures would mean that the pig was dropped twice.
    ASSERT_TRUE(player->waitUntil([] { return flags({3, 3}).empty(); }));
    player->down(prop);
    player->up(prop);
    player->run(2);
    EXPECT_EQ(g_iProp_YSheet, 0);
    EXPECT_THAT(player->all("xiaozhu.png"), SizeIs(1));
}

TEST_F(BoardPlay, AShotInFlightWhenAPropClearsTheBoardLetsPlayGoOn) {
    start({"2.......", "........"});
    g_iProp_YSheet = 1;
    player->wait(1);
    // The prop takes the only duck while the shot is flying. The shot then sticks to the empty
    // ceiling in column 3, and the level goes on instead of being won.
    player->tap(kStraightUp);
    player->tapOn("ideas_eliminate_normal.png");
    player->wait(4);
    EXPECT_THAT(picture(), ElementsAre("...2....", "........"));
    EXPECT_TRUE(game().canShoot());
}

TEST_F(BoardPlay, TheAimLineIsDrawnUpToTheFirstBubble) {
    start(kWall);
    // Touch and launcher coincide, so the line has no direction, and drawing it must still give a
    // picture.
    player->down(GameLayer::kLauncher);
    ASSERT_TRUE(player->picture()) << "a line without length";

    const Vec2 target = game().calcCircleCenter({0, 3});
    player->move(target);
    const Vec2 reach = target - GameLayer::kLauncher;
    // Steps back from the bubble's centre by its radius and 3 units more, to a spot on the line
    // just outside the rim.
    const Vec2 spot = target - reach * ((kBubbleRadius + 3) / reach.length());
    Image image = *player->picture();
    // The picture's rows run from the top down while y grows upwards, hence 960 - y.
    const std::uint8_t* pixel = image.at(static_cast<int>(spot.x), 960 - static_cast<int>(spot.y));
    EXPECT_THAT(std::vector<int>(pixel, pixel + 3), ElementsAre(102, 230, 102));
}

} // namespace
