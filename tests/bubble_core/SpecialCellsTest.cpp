/*
 * Plays out what the special cells of a board do: poison, bombs, spiders, frost and swirls. A test
 * starts from a picture with one character a cell, shoots at chosen cells or points, lets game
 * time pass and compares the new picture, the nodes on show or the score. Many effects hang on a
 * count of snaps or on seconds since a snap, so the order of shots and waits is part of each case.
 */
#include "BoardFixture.h"
#include "UserData.h"

#include <random>

using namespace engine;
using namespace testing;

namespace {

class SpecialCells : public BoardFixture {
protected:
    // Holds the row above the top one to the ceiling flag and nothing else, so a blast, a spider
    // or frost that touched it would show.
    void expectWholeCeiling() {
        for (const Cell cell : cellsOfRows(game().topRow() + 1, game().topRow() + 1))
            EXPECT_THAT(flags(cell), ElementsAre(kCeiling)) << "column " << cell.col;
    }

    /// Snaps at the right end of the ceiling, where every third duck takes the others away again.
    void shootAside(int shots) {
        // The target is looked up anew for each shot, since the one before may have filled or
        // cleared cells. With no free neighbour left, at(0) throws.
        for (int shot = 0; shot < shots; ++shot)
            shootAt(game().board().freeNeighbours({game().topRow() + 1, 6}, game().topRow()).at(0));
    }

    int count(const std::string& content) { return static_cast<int>(player->all(content).size()); }
};

TEST_F(SpecialCells, PoisonCostsEveryFiveSecondsAndMoreEachTime) {
    start({"2222.2.2", "...p.5..", "........"});
    // Rows of a cell count up from the last line of the picture, so {0, 4} is column 4 of the
    // third line here.
    shootAt({0, 4});
    ASSERT_THAT(picture(), ElementsAre("2222.2.2", "...p.5..", "....2..."));
    EXPECT_EQ(count("-10"), 2);
    player->wait(2);
    EXPECT_EQ(count("-10"), 0);
    player->wait(3);
    EXPECT_EQ(count("-10"), 2);
    EXPECT_EQ(game().score(), 0) << "a score of 0 falls no further";

    player->wait(2);
    shootAt({0, 3});
    EXPECT_EQ(count("-20"), 2);
    EXPECT_EQ(count("-10"), 1);
    // The waits add up to 10.5 seconds, past the 10 at which the first poisoning would tick again.
    // The second, begun at about 7, is not due before 12, so no mark may be on show.
    player->wait(3.5f);
    EXPECT_EQ(count("-10") + count("-20"), 0) << "the first poisoning's ticks have stopped";
}

TEST_F(SpecialCells, PoisonTakesEarnedPoints) {
    start({"..2...22", "..5p....", "........"});
    shootAt({2, 5});
    player->wait(3);
    const int earned = game().score();
    ASSERT_GT(earned, 0);

    shootAt({0, 4});
    // The snap costs 20 points at once, and the next tick, within five seconds, another 20.
    EXPECT_EQ(game().score(), earned - 20);
    player->wait(5);
    EXPECT_EQ(game().score(), earned - 40);

    ASSERT_TRUE(endsAs(GameLayer::Outcome::Lost, 70));
    player->wait(1.6f);
    // Six seconds cover a whole interval of five, so a tick that went on after the loss would be
    // seen.
    EXPECT_FALSE(player->waitUntil([&] { return player->sees("-10"); }, 6)) << "over the failure dialog";
}

TEST_F(SpecialCells, ABombBlastsItsNeighboursOnTheFifthSnapAfterAndSparesTheCeiling) {
    start({"2.b.....", "..5.....", ".5......", "........"});
    shootAt({3, 3});
    ASSERT_THAT(flags({3, 3}), Not(IsEmpty()));
    EXPECT_FALSE(player->sees("bomb.png"));
    // The snap that lit the bomb does not count: four more leave it whole and the next sets it
    // off.
    shootAside(4);
    EXPECT_THAT(flags({3, 2}), ElementsAre(kBomb));

    shootAside(1);
    // The ducks shot aside may lie at the right end, so only the left part of the upper lines is
    // compared.
    EXPECT_THAT(picture(), ElementsAre(StartsWith("2...."), StartsWith("....."), "........", "........"));
    EXPECT_EQ(count("Special/Boom0001.png"), 2);
    EXPECT_EQ(count("Pig/Smile/Smile0001.png"), 1) << "what hung from a blasted cell falls";
    expectWholeCeiling();

    player->wait(1.3f);
    EXPECT_EQ(game().position(), Vec2());
    EXPECT_THAT(player->nodes(), Each(Field(&ShownNode::content, Not(HasSubstr("Boom")))));
}

TEST_F(SpecialCells, TwoBlastsInQuickSuccessionLeaveTheBoardInPlace) {
    start({"2b..b...", "........"});
    // The bombs are lit one snap apart, so they go off at the fourth and the fifth shot aside, the
    // second while the first blast may still move the board.
    shootAt({1, 2});
    shootAt({1, 3});
    shootAside(5);
    player->wait(1);
    EXPECT_THAT(picture()[0], StartsWith("....."));
    EXPECT_EQ(game().position(), Vec2());
}

TEST_F(SpecialCells, ASpecialCellThatIsCutOffTurnsToGold) {
    start({"2..22...", "...b....", "........"});
    // Completes three of a kind in the top row; with them goes what held the bomb.
    shootAt({2, 5});
    EXPECT_THAT(picture(), ElementsAre("2.......", "........", "........"));
    EXPECT_EQ(count("gold.png"), 1);
}

TEST_F(SpecialCells, ASpiderEatsItsFirstNeighbourAfterThreeSecondsButNeverTheCeiling) {
    start({"2..w2...", ".....5..", "........", "........"});
    shootAt({2, 3});
    ASSERT_THAT(picture(), ElementsAre("2..w2...", "...2.5..", "........", "........"));
    // 2.8 seconds fall just short of the meal, and the 0.3 that follow carry the time past three.
    player->wait(2.8f);
    EXPECT_THAT(flags({3, 4}), Not(IsEmpty()));
    EXPECT_EQ(count("buff_cob_web.png"), 0) << "the spider is out, not also at home";
    EXPECT_EQ(count("buff_cob_web_empty.png"), 1);

    player->wait(0.3f);
    EXPECT_THAT(picture(), ElementsAre("2..w....", "...2....", "........", "........"));
    EXPECT_EQ(count("xiaozhu.png"), 1) << "the pig that hung from the meal is falling";
    EXPECT_THAT(player->nodes(), Each(Field(&ShownNode::content, Not(HasSubstr("Spider")))));
    EXPECT_EQ(count("buff_cob_web.png"), 1) << "the spider is back in its web";
    expectWholeCeiling();
}

TEST_F(SpecialCells, AnEatenSwirlPullsNoMore) {
    start({"2.sw....", "........"});
    // Aimed at column 4 but drawn to column 3 by the swirl. Once that is eaten, the shot at column
    // 6 lands where it was aimed.
    shootAt({0, 4});
    ASSERT_THAT(picture(), ElementsAre("2.sw....", "...2...."));
    player->wait(3.1f);
    shootAt({1, 6});
    EXPECT_THAT(picture(), ElementsAre("2..w..2.", "...2...."));
}

TEST_F(SpecialCells, AnArmedBombThatWasEatenStillExplodes) {
    start({"2bw.....", "........"});
    shootAt({0, 2});
    player->wait(3.1f);
    // Being eaten does not stop the count: the bomb, lit by the first shot, still goes off at the
    // fifth snap after it.
    shootAside(4);
    ASSERT_THAT(picture(), ElementsAre(StartsWith("2.w."), StartsWith("..2.")));
    shootAside(1);
    EXPECT_THAT(picture(), Each(StartsWith("....")));
}

TEST_F(SpecialCells, ABlastedCobwebLeavesItsMeal) {
    start({"2wb.....", "........"});
    shootAt({1, 3});
    // These three, the shot that sends the spider out and the last one aside make five snaps, so
    // the web is blasted about two seconds into the spider's three.
    shootAside(3);
    shootAt({0, 1});
    player->wait(2);
    ASSERT_THAT(player->nodes(), Contains(Field(&ShownNode::content, HasSubstr("Spider"))));
    shootAside(1);
    player->wait(2);
    EXPECT_THAT(picture(), ElementsAre(StartsWith("2..."), StartsWith(".2..")));
}

TEST_F(SpecialCells, FrostLocksItsNeighboursUntilASnapCracksTheIce) {
    start({"2.2f....", "..2.....", "........", "........"});
    shootAt({2, 3});
    EXPECT_THAT(picture(), ElementsAre("2.if....", "..2i....", "........", "........"));
    expectWholeCeiling();

    shootAt({1, 3});
    // The i cells are locked and c is cracked. The new duck touches its own kind but they do not
    // match yet; the next snap clears the group, while the i in the top row stays locked.
    EXPECT_THAT(picture(), ElementsAre("2.if....", "..2c....", "...2....", "........"))
        << "cracked ice is still locked for the snap that cracks it";

    shootAt({0, 4});
    EXPECT_THAT(picture(), ElementsAre("2.if....", "........", "........", "........"));
}

TEST_F(SpecialCells, ASwirlPullsTheShotThroughOtherBubblesWhileItHasRoom) {
    start({"22222222", "55555555", "55555s55", "55555.55", "55555555"});
    shoot({100, 400});
    // The only hole lies behind full rows, so the shot can have reached it only by passing through
    // them. When it is filled, the next shot leaves the board as it was.
    EXPECT_THAT(picture(), ElementsAre(_, _, "55555s55", "55555255", "55555555"));

    const auto full = picture();
    shoot({250, 400});
    EXPECT_EQ(picture(), full);
}

TEST_F(SpecialCells, AShotThatCirclesASwirlIsDiscardedAfterFiveSeconds) {
    // A pulled shot passes through a swirl in a shell, so nothing here can stop it.
    start({"...2....", "...5....", "...5....", "...5....", "...5....", "...5....", "...S....", "........"});
    const auto before = picture();
    player->tap({250, 500});
    player->wait(4.9f);
    EXPECT_FALSE(game().canShoot());
    player->wait(0.2f);
    EXPECT_TRUE(game().canShoot());
    EXPECT_EQ(picture(), before);
}

TEST_F(SpecialCells, RandomPlayOnRandomBoardsKeepsTheBoardSound) {
    std::minstd_rand chance(7);
    const auto below = [&](size_t limit) { return chance() % limit; };
    // A repeated character is drawn more often: of the 23, four leave the cell empty and one is
    // poison. The fixed seed makes a failing round come back the same.
    constexpr std::string_view kContents = "012012012012pbbswwf....";
    const char* const buttons[] = {"ideas_eliminate_normal.png", "recovery_force_normal.png"};

    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> rows(8, "........");
        for (const auto [row, col] : cellsOfRows(0, 3))
            rows[row][col] = kContents[below(kContents.size())];
        SCOPED_TRACE(PrintToString(rows));
        start(rows);
        // Refilled each round, so that the buttons, tapped on about one turn in twelve, still have
        // something to spend.
        g_iProp_YSheet = g_iProp_WSheet = 2;

        while (game().outcome() == GameLayer::Outcome::Open) {
            if (below(12) == 0)
                player->tapOn(buttons[below(2)]);
            player->tap({50 + below(400), 400});
            player->run(static_cast<int>(below(60)));
            // Eight seconds leave room for a shot that circles a swirl, which is discarded after
            // five.
            ASSERT_TRUE(player->waitUntil(
                [] { return game().canShoot() || game().outcome() != GameLayer::Outcome::Open; }, 8));
        }
        expectWholeCeiling();
        if (game().outcome() == GameLayer::Outcome::Won) {
            EXPECT_THAT(picture(), Each("........"));
        }
    }
}

} // namespace
