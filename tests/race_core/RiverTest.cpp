/*
 * Plays single encounters on the river, from rocks and coins to the end of a stage, by placing
 * actors by the boat and counting frames. Each test starts with the countdown over and the boat in
 * lane 2. The choice of frame matters throughout: player->run() leaves placed actors alone, while
 * sail() first clears obstacles, gates, items and coins, though not rivals. Tests hold a Ref to an
 * actor that they still ask about after the race has dropped it.
 */
#include "Chengjiu.h"
#include "MainMenuScene.h"
#include "RaceTest.h"
#include "scene/Director.h"

using namespace engine;
using namespace testing;

namespace {

using Obstacle = DropGood::Kind;
using Item = Daoju::Kind;
using Rival = Platform::Kind;

class River : public RaceTest {
protected:
    void SetUp() override { beginRace(); }

    /// Lets a gate over `lane` and the next one go by.
    void runGate(int lane, Qizi::GateType type = Qizi::GateType::Double) {
        // Comes before the gate is placed, as it would clear that too. A gate also counts as
        // passed when the boat misses it, so this works for both outcomes.
        sail();
        Qizi* gate = race().placeGate(lane, boatY() + 20);
        gate->gateType = type;
        EXPECT_TRUE(player->waitUntil([&] { return gate->passed; }));
    }

    engine::Ref<Platform> rivalAt(Rival kind, int lane, int y) {
        Platform* rival = race().placeRival(kind, lane);
        rival->setY(static_cast<float>(y));
        return rival;
    }
};

TEST_F(River, ARockStopsTheBoatWhichThenBlinksUnharmed) {
    // Placed at the boat's own height, the rock hits on the next frame and costs 400 - 352 = 48.
    // The mine beside it, in lane 1, must add nothing.
    const engine::Ref<DropGood> rock = race().placeObstacle(Obstacle::Rock, 2, boatY());
    race().placeObstacle(Obstacle::Mine, 1, boatY());
    player->run();
    EXPECT_EQ(boat().getBlood(), 352);
    EXPECT_EQ(GameScene::carSpeed, 2.5f);
    EXPECT_THAT(player->takeHostCalls(), ElementsAre(Field(&HostCall::method, "Vibrate")));

    race().placeObstacle(Obstacle::Mine, 2, boatY());
    player->run(40);
    EXPECT_EQ(boat().getBlood(), 352);
    EXPECT_EQ(rock->parent(), nullptr);
    EXPECT_EQ(framesUntil([] { return !boat().blinking; }), 31);
}

TEST_F(River, AShieldTakesHitsAndMinesStillCount) {
    // The shield outlasts the five mines, which take 5 * 14 = 70 frames. The flag is checked
    // before each mine, so it must change with the fifth and no earlier.
    boat().raiseShield(600);
    const engine::Ref<DropGood> rock = race().placeObstacle(Obstacle::Rock, 2, boatY());
    for (int mines = 0; mines < 5; ++mines) {
        EXPECT_EQ(Chengjiu::isChengjiu[3], 0);
        race().placeObstacle(Obstacle::Mine, 2, boatY());
        player->run(14);
    }
    EXPECT_EQ(Chengjiu::isChengjiu[3], 1);
    EXPECT_EQ(boat().getBlood(), 400);
    EXPECT_EQ(rock->parent(), nullptr);
}

TEST_F(River, BulletsBreakObstaclesAndPassSpeedStrips) {
    // The strip lies before the mine, so the bullets have to cross it. The boost at the end shows
    // that it was still whole when the boat reached it.
    const engine::Ref<DropGood> strip = race().placeObstacle(Obstacle::SpeedStrip, 2, 600);
    const engine::Ref<DropGood> mine = race().placeObstacle(Obstacle::Mine, 2, 900);
    boat().startFiring(60);
    player->run(58);
    EXPECT_EQ(mine->parent(), nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(boat().getBlood(), 400);
    EXPECT_TRUE(boat().boostActive);
}

TEST_F(River, ItemsTakeEffect) {
    boat().setBlood(-202);
    // From 16, ComboTwo makes 18 and scores 180; ComboFive then stops at 20 instead of 23 and
    // scores 200.
    GameScene::mingci = 16;
    for (const Item kind : {Item::Shield, Item::Speed, Item::ComboTwo, Item::ComboFive, Item::Potion,
                            Item::WeaponCharge, Item::GoldBrick}) {
        race().placeItem(kind, 2, boatY());
        player->run();
    }
    EXPECT_EQ(GameScene::mingci, 20);
    EXPECT_EQ(GameScene::fenshu, 180 + 200);
    EXPECT_EQ(Chengjiu::isChengjiu[0], 1);
    EXPECT_EQ(GameScene::moneys, 2020);

    sail(30);
    EXPECT_TRUE(boat().shielded && boat().boostActive && boat().energyFull);
    sail(300);
    EXPECT_NEAR(boat().getBlood(), 296, 0.01);
}

TEST_F(River, CoinsNeedTheBoatsLaneExceptInTheBonusPhase) {
    // Returns running totals, so each expectation builds on the one before. Lane 1 leaves the
    // coins at 0, and a gem outside the bonus phase is worth nothing. With doubling on, a coin
    // adds 2, from 1 to 3, and a purple gem 4, from 2 to 6.
    const auto offer = [&](Money::Kind kind, int lane) {
        race().placeMoney(kind, boat().position())->lane = lane;
        player->run();
        sail();
        return std::pair(GameScene::levelMoney, GameScene::baoshi);
    };
    EXPECT_THAT(offer(Money::Kind::Coin, 1), Pair(0, 0));
    EXPECT_THAT(offer(Money::Kind::Coin, 2), Pair(1, 0));
    EXPECT_THAT(offer(Money::Kind::PurpleGem, 2), Pair(1, 0));
    race().bonusPhase = true;
    EXPECT_THAT(offer(Money::Kind::GreenGem, 0), Pair(1, 2));
    GameScene::isDouble = 1;
    EXPECT_THAT(offer(Money::Kind::Coin, 0), Pair(3, 2));
    EXPECT_THAT(offer(Money::Kind::PurpleGem, 0), Pair(3, 6));
}

TEST_F(River, TheDriftTakesNearCoinsAwayAlongTheirLineThroughTheBoat) {
    // A coin moves 3 sideways and keeps its slope: (60, 120) rises 2 for each 1 across, so it goes
    // to (63, 126). Straight above the boat the 3 go upwards, and at a distance of 200 nothing
    // moves.
    const std::pair<Vec2, Vec2> offsets[] = {
        {{60, 120}, {63, 126}}, {{-30, 10}, {-33, 11}}, {{0, 90}, {0, 93}}, {{200, 0}, {200, 0}}};
    for (const auto& [before, after] : offsets) {
        const Money* coin = race().placeMoney(Money::Kind::Coin, boat().position() + before);
        race().moneyIsflayAway();
        EXPECT_NEAR(coin->x() - boat().x(), after.x, 0.01);
        EXPECT_NEAR(coin->y() - boat().y(), after.y, 0.01);
    }
}

TEST_F(River, GatesBuildTheComboAndAMissBreaksIt) {
    runGate(1);
    runGate(2);
    EXPECT_EQ(GameScene::fenshu, 10 + 20);
    EXPECT_FALSE(boat().shielded);
    race().isScore10 = race().isComboDouble = true;
    runGate(2, Qizi::GateType::Single);
    EXPECT_EQ(GameScene::fenshu, 30 + 40 + 44);
    EXPECT_TRUE(boat().shielded && boat().boostActive);

    // Lanes 0 and 1 are covered, so the boat in lane 2 misses.
    runGate(0);
    sail(2);
    EXPECT_EQ(GameScene::mingci, 0);
    EXPECT_FALSE(boat().boostActive);
}

TEST_F(River, AGateCountsAtAnySpeed) {
    race().isJumpCard = true;
    boat().startBoost(600);
    sail(100);
    for (int gates = 1; gates <= 4; ++gates) {
        sail();
        // The gates stand 30, 60, 90 and 120 above the boat, so that a fast frame's step meets
        // them at different points.
        race().placeGate(1, boatY() + 30 * gates);
        player->run(3);
        EXPECT_EQ(GameScene::mingci, gates);
    }
}

TEST_F(River, ARivalHurtsAndIsPushedAside) {
    const engine::Ref<Platform> rival = rivalAt(Rival::Oncoming, 2, boatY() + 100);
    // sail() leaves rivals in place, so this one reaches the boat on a river without anything
    // else.
    sail(30);
    EXPECT_EQ(boat().getBlood(), 332);
    EXPECT_EQ(rival->lane, 1);
    EXPECT_EQ(rival->x(), 270 - 75);
}

TEST_F(River, APushEndsARivalsLaneChange) {
    std::vector<engine::Ref<Platform>> turning;
    // Whether a rival turns is left to chance, so up to 20 are tried until one moves sideways in
    // its first frame. The push must then cancel that turn: once it is over, x stays put for 20
    // frames.
    for (int tries = 0; tries < 20 && turning.empty(); ++tries) {
        const engine::Ref<Platform> rival = rivalAt(Rival::Oncoming, tries % 2 == 0 ? 1 : 3, 900);
        const float x = rival->x();
        player->run();
        if (rival->x() != x)
            turning.push_back(rival);
    }
    ASSERT_THAT(turning, SizeIs(1));
    Platform& rival = *turning[0];
    rival.push(rival.x() > 270);
    framesUntil([&] { return !rival.pushed; });
    const float x = rival.x();
    player->run(20);
    EXPECT_EQ(rival.x(), x);
}

TEST_F(River, AWreckedRivalLeavesABrickAndIsCountedAndRemoved) {
    for (int rivals = 0; rivals < 5; ++rivals) {
        const engine::Ref<Platform> rival = rivalAt(Rival::Armed, 0, 500);
        rival->setBlood(-20);
        // The second loss of 20 is what wrecks it.
        rival->setBlood(-20);
    }
    EXPECT_THAT(player->all("jinzhuan_01.png"), SizeIs(5));
    player->wait(1.5f);
    EXPECT_THAT(race().platformArray, IsEmpty());
    EXPECT_EQ(Chengjiu::isChengjiu[11], 1);

    const auto isBrickInALane = [](const Daoju* item) {
        return item->kind() == Item::GoldBrick && item->x() == static_cast<float>(laneX(item->lane));
    };
    EXPECT_EQ(std::ranges::count_if(race().daojuArray, isBrickInALane), 5);
}

TEST_F(River, AnArmedRivalShootsAndItsBulletsOutliveNeitherItNorTheRace) {
    engine::Ref<Platform> rival = rivalAt(Rival::Armed, 2, 1);
    sail(26);
    EXPECT_EQ(boat().getBlood(), 352);

    raceAgain();
    // In lane 0 the bullets miss the boat and stay in the air, where they can be counted.
    rival = rivalAt(Rival::Armed, 0, 1);
    sail(45);
    ASSERT_THAT(Platform::bulletArray, SizeIs(2));
    rival->setVisible(false);
    EXPECT_LT(framesUntil([] { return Platform::bulletArray.empty(); }), 90);

    rivalAt(Rival::Armed, 0, 1);
    sail(45);
    // The bullets are held in a static array, so without a clean-up they would carry over into the
    // next race.
    Director::shared().replaceScene(MainScene::scene());
    player->run();
    EXPECT_THAT(Platform::bulletArray, IsEmpty());
}

TEST_F(River, PatternsComeInOrderAndTheLastOneRepeats) {
    std::vector<std::string> blocks;
    while (blocks.size() < 66) {
        // Moving the start along keeps the stage from ending while the patterns are read.
        race().stageStart = GameScene::score;
        // The arrays are emptied before the frame, so what they hold afterwards is the block that
        // this frame has added.
        sail();
        if (race().dropArray.empty())
            continue;
        std::string block(20, '.');
        const auto mark = [&](const Node* actor, int lane, int firstY, char cell) {
            // Four rows of five lanes, 750 apart. An item at 1810 in lane 4 is in row (1810 -
            // 1060) / 750 = 1, so its cell is 5 * 1 + 4 = 9, as in the first block below.
            block.at(5 * ((static_cast<int>(actor->y()) - firstY) / 750) + lane) = cell;
        };
        for (const DropGood* obstacle : race().dropArray)
            mark(obstacle, obstacle->lane, 1060, 'x');
        for (const Daoju* item : race().daojuArray)
            mark(item, item->lane, 1060, '?');
        for (const Qizi* post : race().qiziArray) {
            if (post->isLeader)
                mark(post, post->lane, 989, 'G');
        }
        blocks.push_back(block);
    }
    EXPECT_EQ(blocks[0], "..x......?x...x.x.x.");
    EXPECT_EQ(blocks[5], "x...x.?G........x.x.");
    EXPECT_THAT(std::vector(blocks.begin() + 63, blocks.end()), Each("...x.x.....x......x."));

    // How many cells of each kind every lane and every row holds, over the whole table.
    std::map<char, std::vector<int>> byLane;
    std::map<char, std::vector<int>> byRow;
    // Stops at 64, since the two blocks after that repeat the last one.
    for (size_t block = 0; block < 64; ++block) {
        for (size_t cell = 0; cell < 20; ++cell) {
            byLane.try_emplace(blocks[block][cell], 5).first->second[cell % 5]++;
            byRow.try_emplace(blocks[block][cell], 4).first->second[cell / 5]++;
        }
    }
    // A superset is enough because the empty cells are counted as well. Both tables add up to 239
    // obstacles, 22 gates and 54 items.
    EXPECT_THAT(byLane, IsSupersetOf({Pair('x', ElementsAre(42, 57, 54, 52, 34)),
                                      Pair('G', ElementsAre(5, 6, 11, 0, 0)),
                                      Pair('?', ElementsAre(10, 7, 14, 6, 17))}));
    EXPECT_THAT(byRow,
                IsSupersetOf({Pair('x', ElementsAre(54, 66, 66, 53)), Pair('G', ElementsAre(5, 3, 7, 7)),
                              Pair('?', ElementsAre(13, 11, 19, 11))}));
}

TEST_F(River, AStageEndsWithTheBonusPhaseAndANewTheme) {
    // Makes the stage look 40,000 long already, which ends it.
    race().stageStart = GameScene::score - 40'000;
    sail(60);
    EXPECT_TRUE(player->sees("奖励关卡"));
    EXPECT_EQ(framesUntil([] { return race().bonusPhase; }), 181 + 128);

    for (int frame = 0; frame < 673; ++frame) {
        ASSERT_TRUE(race().bonusPhase);
        ASSERT_TRUE(race().dropArray.empty() && race().qiziArray.empty());
        // Not sail(), which would clear the river itself and take away the gems checked below.
        player->run();
    }
    EXPECT_FALSE(race().bonusPhase);
    EXPECT_GT(GameScene::baoshi, 0);
    EXPECT_EQ(framesUntil([] { return GameScene::levelID == 1; }), 128);
    EXPECT_TRUE(player->sees("ui_bg.png"));
    EXPECT_THAT(player->all("tree05.png"), IsEmpty());
}

TEST_F(River, AchievementsAreAnnouncedInTurnAndPaidOnceEvenIfTheRaceIsLeftMeanwhile) {
    MainMenuScene::gameDay = 5;
    GameScene::levelMoney = 1000;
    framesUntil([&] { return player->sees("name_17.png"); });
    EXPECT_EQ(GameScene::moneys, 2500);

    // That reward has lifted the race's coins over 1,000, which waits for its own banner.
    raceAgain();
    // Integers 110 onwards are the reward flags, and 0 means paid. The 300 frames after it leave
    // time for a second payment to show.
    framesUntil([&] { return saved(110 + 5) == std::vector{0}; });
    sail(300);
    EXPECT_EQ(GameScene::moneys, 2600);
    EXPECT_THAT(saved(Coins), ElementsAre(2600));
}

TEST_F(River, TheFiveDayRewardFillsAWalletThatItWouldOverflow) {
    MainMenuScene::gameDay = 5;
    // This is 400 short of the largest int, so the reward of 500 must stop there and not wrap to a
    // negative number.
    GameScene::moneys = 2'147'483'247;
    framesUntil([&] { return saved(110 + 16) == std::vector{0}; });
    EXPECT_EQ(GameScene::moneys, 2'147'483'647);
    EXPECT_THAT(saved(Coins), ElementsAre(2'147'483'647));
}

} // namespace
