/*
 * Steers the boat by buttons, tilt and swipes, and spends its dash and weapon, checking lanes,
 * positions and exact frame counts. Each test starts a race, gives an input and then lets frames
 * pass, because the moves take time and input during a move can be ignored. Boats start in lane 2
 * of lanes 0 to 4.
 */
#include "HeroType.h"
#include "RaceTest.h"

using namespace engine;
using namespace testing;

namespace {

using RaceControls = RaceTest;

TEST_F(RaceControls, ButtonsStepOneLaneAndStopAtTheBanks) {
    beginRace();
    // Presses twice but expects a single lane, as the second press falls into the move begun by
    // the first. In lane 3 the boat is at 110 + 240 = 350 and the race has shifted to 50 - 75 =
    // -25.
    const auto stepBy = [&](Vec2 button, int expectedLane) {
        bot->press(button);
        bot->press(button);
        sail(8);
        EXPECT_EQ(boat().lane, expectedLane);
        EXPECT_EQ(boat().x(), 110 + 80 * expectedLane);
        EXPECT_EQ(race().x(), 50 - 25 * expectedLane);
    };
    // The repeated 4 is the press at the bank, which changes nothing.
    for (const int lane : {3, 4, 4})
        stepBy(RaceBot::kRightButton, lane);
    // The whole picture takes the touch, wherever the river has shifted.
    for (const int lane : {3, 2, 1, 0, 0})
        stepBy({140, 82}, lane);

    player->down(RaceBot::kLeftButton);
    EXPECT_TRUE(player->sees("left02.png"));
    // Going to the background must let go of the button, though no touch-up ever comes.
    player->background();
    player->foreground();
    EXPECT_FALSE(player->sees("left02.png"));
}

TEST_F(RaceControls, TiltSteersUnlessItEasesBack) {
    beginRace();
    // A tilt steers when it leans farther than the sample before: 0.6 moves to lane 3, easing to
    // 0.5 does nothing, and 0.6 again moves to lane 4. The first 0.3 is too slight, while -0.4
    // counts after level but not after -0.8.
    const std::pair<float, int> samples[] = {{0.3f, 2},  {0.6f, 3},  {0.5f, 3}, {0.6f, 4},
                                             {-0.8f, 3}, {-0.4f, 3}, {0, 3},    {-0.4f, 2}};
    for (const auto& [tilt, lane] : samples) {
        player->tilt(tilt);
        sail(8);
        EXPECT_EQ(boat().lane, lane) << tilt;
    }
}

TEST_F(RaceControls, AnUpwardSwipeJumpsOverObstaclesAndItemsButNotCoins) {
    beginRace();
    // The check comes before each swipe, so it judges the one before it. Too short, downward and
    // sideways all fail to jump; the last swipe, 9 points up, is the one that works.
    for (const Vec2 swipe : {Vec2(0, 8), Vec2(0, -90), Vec2(90, 0), Vec2(0, 9)}) {
        EXPECT_FALSE(boat().jumping);
        player->drag(RaceBot::kOpenWater, RaceBot::kOpenWater + swipe);
    }
    ASSERT_TRUE(boat().jumping);

    // All three are put in the boat's own lane and at its height, so only the jump keeps it from
    // the mine and the item.
    race().placeObstacle(DropGood::Kind::Mine, 2, boatY());
    race().placeItem(Daoju::Kind::ComboTwo, 2, boatY());
    race().placeCoin(2, 0)->setY(boat().y());
    player->run(30);
    EXPECT_EQ(boat().getBlood(), 400);
    EXPECT_EQ(GameScene::mingci, 0);
    EXPECT_EQ(GameScene::levelMoney, 1);
    framesUntil([] { return !boat().jumping; });
    EXPECT_TRUE(boat().isVisible());
}

TEST_F(RaceControls, ADashIsSpentOnlyWhenItStarts) {
    GameScene::daoju4Count = 3;
    beginRace();
    // Of the two presses here and the one during the boost, only the first takes a dash, from 3 to
    // 2.
    bot->press(RaceBot::kDashButton);
    bot->press(RaceBot::kDashButton);
    EXPECT_EQ(framesUntil([] { return boat().shielded; }), 16);
    EXPECT_EQ(framesUntil([] { return boat().boostActive; }), 10);
    bot->press(RaceBot::kDashButton);
    EXPECT_EQ(GameScene::daoju4Count, 2);
    EXPECT_TRUE(player->sees("2"));

    sail(200);
    // Four times the ordinary speed of 340, to which the boat returns after the boost.
    EXPECT_EQ(GameScene::carSpeed, 4 * 340);
    EXPECT_EQ(framesUntil([] { return !boat().boostActive; }), 319);
    framesUntil([] { return GameScene::carSpeed == 340; });
}

TEST_F(RaceControls, TheWeaponNeedsAFullBarAndEachBoatHasItsVolley) {
    // Indexed by boat type. The order counts too, since the list of bullets is compared as a
    // whole.
    const std::vector<int> volleys[] = {{0},
                                        {15, 345, 45, 315, -1},
                                        {0, 90, 180, 270},
                                        {0, 0, 50, 50, 305, 305},
                                        {0, 0, 110, 110, 220, 220, 330, 330},
                                        {0, 0, 110, 110, 220, 220, 330, 330}};
    beginRace();
    for (int type = 0; type < 6; ++type) {
        SCOPED_TRACE(type);
        HeroType::heroType = type;
        raceAgain();
        EXPECT_THAT(Hero::bulletArray, IsEmpty());
        // A new race starts without a full bar, so this press must do nothing.
        bot->press(RaceBot::kWeaponButton);
        EXPECT_FALSE(boat().firing);

        framesUntil([] { return boat().energyFull; });
        bot->press(RaceBot::kWeaponButton);
        // Long enough for one volley to leave and too short for another to join the list.
        sail(12);
        std::vector<int> headings;
        for (const Bullet* bullet : Hero::bulletArray)
            headings.push_back(bullet->tag());
        EXPECT_EQ(headings, volleys[type]);
    }

    // The shots fly in all directions, and go also after the guns have stopped.
    EXPECT_EQ(framesUntil([] { return !boat().firing; }), 288);
    // Bullets must leave both the array and the batch that draws them.
    EXPECT_LT(framesUntil([] { return Hero::bulletArray.empty(); }), 200);
    EXPECT_THAT(Hero::batchBullet->children(), IsEmpty());
}

} // namespace
