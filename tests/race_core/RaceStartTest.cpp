/*
 * Checks how a race begins: the countdown that ignores input, the stocked items that are spent at
 * the start, and the theme that follows the stage. The tests set the statics of GameScene before
 * the scene is made, since the start of the race is what uses them, and then watch the screen, the
 * boat and the saved record.
 */
#include "RaceTest.h"

#include "scene/Director.h"

using namespace engine;
using namespace testing;

namespace {

using RaceStart = RaceTest;

TEST_F(RaceStart, TakesNoInputUntilTheCountdownHasRun) {
    GameScene::daoju4Count = 1;
    start("MainScene");
    bot.emplace(*player);
    EXPECT_EQ(race().y(), -480);
    EXPECT_THAT(player->music(), AnyOf("Sound/bgmusic.mp3", "Sound/bgmusic1.mp3"));

    player->wait(3.4f);
    EXPECT_TRUE(player->sees("daojishi-go.png"));
    EXPECT_EQ(race().y(), 0);
    expectControlsDead();
    player->back();
    bot->press(RaceBot::kPauseButton);
    player->wait(0.15f);
    EXPECT_EQ(race().phase(), Phase::Running);
    EXPECT_THAT(race().dropArray, IsEmpty());
}

TEST_F(RaceStart, UsesOneOfEachItemAndSavesThat) {
    GameScene::daoju1Connt = GameScene::daoju4Count = GameScene::daoju5Count = GameScene::daoju6Count = 2;
    GameScene::daoju8Count = 2;
    start("MainScene");
    // Stocks 1, 5, 6 and 8 each fall from 2 to 1. Stock 4 stays at 2, as it belongs to the dash
    // button and not to the start.
    EXPECT_THAT(saved(Stocks, 10), ElementsAre(0, 1, 0, 0, 2, 1, 1, 0, 1, 0));
    EXPECT_EQ(GameScene::isDouble, 1);
    EXPECT_EQ(GameScene::mingci, 10);
    for (const char* shown : {"coin_20%.png", "X0", "low_50%_small_gray.png", "score_10%_small.png"})
        EXPECT_TRUE(player->sees(shown)) << shown;

    std::vector<float> popups;
    for (const ShownNode& popup : player->all("daojutishikuang.png"))
        popups.push_back(popup.box.center().x);
    EXPECT_THAT(popups, ElementsAre(180, 270, 360));

    // The jump card: a rush at fifteen times the cruising speed, and then an ordinary boost.
    framesUntil([] { return GameScene::carSpeed == 15 * 340; });
    EXPECT_FALSE(player->sees("daojutishikuang.png"));
    framesUntil([] { return !race().isJumpCard; });
    sail(30);
    EXPECT_TRUE(boat().boostActive && boat().shielded);
}

TEST_F(RaceStart, UsesOnlyOneRandomItem) {
    GameScene::daoju0Count = GameScene::daoju2Count = GameScene::daoju3Count = 1;
    beginRace();
    std::vector<std::pair<int, float>> attackAndCost;
    for (int races = 0; races < 3; ++races, raceAgain()) {
        // The argument is a change, not a level: the hit of 52 costs 50, or 35 with one of the
        // items. Three stocks of one over three races make each item turn up once, in an order
        // left to chance.
        boat().setBlood(-52);
        attackAndCost.emplace_back(boat().getAttackPower(), 400 - boat().getBlood());
    }
    EXPECT_THAT(attackAndCost, UnorderedElementsAre(Pair(7, 35), Pair(8, 50), Pair(7, 50)));
}

TEST_F(RaceStart, IsInTheThemeOfTheChosenStage) {
    beginRace();
    for (const auto& [stage, water] :
         {std::pair(4, "ui_bg.png"), {2, "water-wave_guan.png"}, {9, "water-wave_01.png"}}) {
        GameScene::levelID = stage;
        raceAgain();
        EXPECT_EQ(GameScene::levelID, stage);
        EXPECT_THAT(player->all(water), SizeIs(3));
        EXPECT_EQ(player->sees("haiou.png"), stage == 4);
    }
}

} // namespace
