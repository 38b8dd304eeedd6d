/*
 * Buys upgrades on the "Build" screen by taps, and checks the pictures shown, the coins left and
 * the levels and statistics saved. The tests set the game's static state before the screen opens,
 * since that is what it shows. Each boat has five statistics, and the four attributes raise those
 * at 0, 2, 3 and 4, never the one at 1. A level costs 50 more than the one before it, from 50 to
 * 250.
 */
#include "Build.h"
#include "Engine.h"
#include "HeroType.h"
#include "ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kUpgrade(115, 196);
constexpr Vec2 kOneKey(475, 350);

class Upgrades : public ScreenTest {
protected:
    // The rows lie 150 apart from the top down, so attribute 3 is tapped at 695 - 450 = 245.
    void select(int attribute) { player->tap({168, 695 - 150 * attribute}); }
    size_t litPips() const { return player->all("xiaogezi_green.png").size(); }
};

TEST_F(Upgrades, FiveLevelsCostMoreEachTimeAndTheFifthRaisesNothing) {
    // One coin short of all five levels: 50 + 100 + 150 + 200 leaves 249, and the fifth costs 250.
    GameScene::moneys = 749;
    open("Build");
    select(0);
    for (const char* price : {"50", "100", "150", "200", "250"}) {
        EXPECT_TRUE(player->sees(price)) << price;
        player->tap(kUpgrade);
    }
    EXPECT_EQ(litPips(), 4);
    EXPECT_THAT(saved(Coins), ElementsAre(249));

    ++GameScene::moneys;
    player->tap(kUpgrade);
    EXPECT_EQ(litPips(), 5);
    EXPECT_TRUE(player->sees("gaizhuang_max.png"));
    EXPECT_THAT(saved(Coins), ElementsAre(0));
    EXPECT_THAT(saved(Levels, 5), ElementsAre(5, 0, 0, 0, 0));
    // Five levels bought, but the statistic went from 2 to 6 only, one for each of the first four.
    EXPECT_THAT(saved(Statistics, 5), ElementsAre(6, 2, 2, 2, 2));
    EXPECT_NEAR(boxOf("gerer (1).png").width, 100, 0.01);
}

TEST_F(Upgrades, EachAttributeRaisesItsOwnStatisticOfTheSelectedBoat) {
    HeroType::heroType = 2;
    open("Build");
    EXPECT_TRUE(player->sees(" 汽车2 "));
    const struct {
        const char* picture;
        std::vector<int> statistics;
    } attributes[] = {{"wuqi_003.png", {5, 4, 4, 4, 4}},
                      {"xtubiao1.png", {5, 4, 5, 4, 4}},
                      {"sudu_003.png", {5, 4, 5, 5, 4}},
                      {"xtubiao3.png", {5, 4, 5, 5, 5}}};
    for (int attribute = 0; const auto& [picture, statistics] : attributes) {
        select(attribute++);
        EXPECT_TRUE(player->sees(picture)) << picture;
        EXPECT_FALSE(player->sees("wood_l.png"));
        player->tap(kUpgrade);
        EXPECT_EQ(saved(Statistics + 2 * 5, 5), statistics);

        // Goes back from the details to the list, which shows the pips of all attributes together:
        // one for each bought so far.
        player->back();
        EXPECT_EQ(litPips(), attribute);
    }
    EXPECT_EQ(player->sceneName(), "Build");
}

TEST_F(Upgrades, AStatisticAtTheTopOfItsRangeStaysThereWhileTheLevelsAreBought) {
    // The next start sets aside a record with a statistic above 1000.
    HeroType::dps[0][0] = 1000;
    HeroType::dps[0][2] = 999;
    open("Build");
    // Each press buys one level of all four attributes, 200 coins and then 400, which leaves 1400
    // of 2000.
    player->tap(kOneKey);
    EXPECT_THAT(saved(Statistics, 5), ElementsAre(1000, 2, 1000, 3, 3));
    player->tap(kOneKey);
    EXPECT_THAT(saved(Statistics, 5), ElementsAre(1000, 2, 1000, 4, 4));
    EXPECT_THAT(saved(Levels, 4), ElementsAre(2, 2, 2, 2));
    EXPECT_THAT(saved(Coins), ElementsAre(1400));
}

TEST_F(Upgrades, EveryBoatShowsItsOwnGunAndEngine) {
    for (int boat = 0; boat < 6; ++boat) {
        SCOPED_TRACE(boat);
        HeroType::heroType = boat;
        open("Build");
        EXPECT_TRUE(player->sees(formatted("saiting%d.png", boat)));
        for (const auto& [attribute, picture] : {std::pair(0, "wuqi_00%d.png"), {2, "sudu_00%d.png"}}) {
            select(attribute);
            EXPECT_TRUE(player->sees(formatted(picture, boat + 1)));
            player->back();
        }
    }
}

TEST_F(Upgrades, OneKeySkipsWhatItCannotPayAndGreysOutWhenAllIsBought) {
    // The third level costs 150, more than the 120 coins, so it is passed over; two first levels
    // at 50 leave 20, too little for the last attribute.
    Build::isBuyZhuanbei[0][0] = 2;
    GameScene::moneys = 120;
    open("Build");
    player->tap(kOneKey);
    EXPECT_THAT(saved(Levels, 4), ElementsAre(2, 1, 1, 0));
    EXPECT_TRUE(player->sees("20"));

    // What is left to buy costs 600 + 700 + 700 + 750 = 2750. The last attribute has no level yet
    // and takes all five presses, so the button greys out only after the fifth.
    GameScene::moneys = 3000;
    for (int press = 0; press < 5; ++press) {
        EXPECT_FALSE(player->sees("yijiangaizhuang-gray.png"));
        player->tap(kOneKey);
    }
    EXPECT_TRUE(player->sees("yijiangaizhuang-gray.png"));
    EXPECT_THAT(saved(Coins), ElementsAre(250));
    EXPECT_EQ(litPips(), 20);
}

TEST_F(Upgrades, DetailsOpenedDuringTheEntranceShowNothingOfTheList) {
    Build::isBuyZhuanbei[0][1] = 3;
    start("Build");
    // The entrance is still running here. The three pips of attribute 1 belong to the list and
    // would be counted if it came in over the details.
    player->wait(0.85f);
    select(0);
    player->wait(1);
    EXPECT_TRUE(player->sees("xingneng_board.png"));
    EXPECT_EQ(litPips(), 0);
}

} // namespace
