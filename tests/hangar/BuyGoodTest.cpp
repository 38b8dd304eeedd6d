/*
 * Plays the item shop by tapping its four slots, and compares the wallets, the stocks in memory
 * and the stocks on disk. The top slot sells a random item, one of stocks 0 to 3, and each of the
 * others has two boards that take turns. A purchase starts a swap of boards that takes time, so
 * the waits between taps decide which board a tap meets. A random item may be paid for and saved
 * before it is shown and counted in memory, which is why held and saved stocks are checked apart.
 */
#include "LogCapture.h"
#include "ScreenTest.h"
#include "ShopItems.h"

#include <numeric>

using namespace engine;
using namespace testing;

namespace {

/// The buy buttons of the four slots, from the top.
constexpr Vec2 kButtons[] = {{375, 698}, {446, 558}, {375, 422}, {446, 281}};

class ItemShop : public ScreenTest {
protected:
    static int randomItemsHeld() { return stock(0) + stock(1) + stock(2) + stock(3); }

    // Counts what the record on disk holds, which can be ahead of `randomItemsHeld` while an item
    // waits to be shown.
    int randomItemsSaved() const {
        const auto stocks = saved(Stocks, 4);
        return std::accumulate(stocks.begin(), stocks.end(), 0);
    }

    // Leaves the shop with one item shown and a second paid for but not yet shown, at a cost of
    // 600 coins.
    void buyTwoRandomItems() {
        open("BuyGood");
        player->tap(kButtons[0]);
        player->tap(kButtons[0]);
    }
};

TEST_F(ItemShop, EachBoardSellsItsItemAtItsPriceAndGivesWayToItsPartner) {
    open("BuyGood");
    const struct {
        int slot;
        std::string name;
        int item;
        // Refers to the game's own count of coins or gems, so setting it in the loop changes what
        // the player can spend.
        int& wallet;
        int price;
    } offers[] = {
        {1, "chongci", 4, GameScene::moneys, 300},  {1, "low_50%", 7, GameScene::moneys, 400},
        {2, "jump-card", 5, GameScene::baoshi, 1},  {2, "score_10%", 8, GameScene::baoshi, 1},
        {3, "combo+10", 6, GameScene::moneys, 500}, {3, "combo+100%", 9, GameScene::moneys, 600},
    };
    // By the second round both boards of a slot have sold and the first is back. One of its item
    // is then already held, so a failed purchase no longer shows the grey picture.
    for (const int round : {1, 2}) {
        for (const auto& [slot, name, item, wallet, price] : offers) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(player->sees(name + ".png"));
            wallet = price - 1;
            player->tap(kButtons[slot]);
            EXPECT_EQ(wallet, price - 1);
            EXPECT_EQ(player->sees(name + "_small_gray.png"), round == 1);

            ++wallet;
            player->tap(kButtons[slot]);
            EXPECT_EQ(wallet, 0);
            EXPECT_THAT(saved(Stocks + item), ElementsAre(round));
            EXPECT_TRUE(player->sees(name + "_small.png"));
            player->wait(1.8f);
            EXPECT_FALSE(player->sees(name + ".png"));
        }
    }
}

TEST_F(ItemShop, ALeavingBoardSellsAgainForCoinsButNotForGems) {
    GameScene::baoshi = 5;
    open("BuyGood");
    // The second tap meets a board that is already leaving. Slot 1 takes 300 coins twice, slot 2
    // only one gem of the five.
    for (const int slot : {1, 1, 2, 2})
        player->tap(kButtons[slot]);
    EXPECT_THAT(saved(Stocks + 4, 2), ElementsAre(2, 1));
    EXPECT_TRUE(player->sees("1400"));
    EXPECT_TRUE(player->sees("4"));
}

TEST_F(ItemShop, ABoardWaitingBesideTheScreenCannotBeBoughtOnAWideSurface) {
    open("BuyGood", Size(1000, 600));
    // The partner of the board in slot 1 waits 540 to the right, a place that a surface this wide
    // lets the player touch.
    const Vec2 waitingBoardsButton = kButtons[1] + Vec2(540, 0);
    player->tap(waitingBoardsButton);
    player->wait(2);
    EXPECT_EQ(GameScene::moneys, 2000);
    EXPECT_THAT(player->takeSounds(), IsEmpty());
}

TEST_F(ItemShop, AnItemThatTheRecordCannotKeepOneMoreOfIsNotSoldAndCostsNothing) {
    constexpr int kMostKept = 2'000'000'000;
    // The random item is refused when any of its outcomes is full, since any of them may be drawn.
    const struct { int slot, fullStock; } offers[] = {{1, 4}, {2, 5}, {3, 6}, {0, 0}, {0, 3}};
    for (const auto& [slot, fullStock] : offers) {
        SCOPED_TRACE(fullStock);
        // One gem is enough for slot 2, so the refusal there comes from the full stock and not
        // from the price.
        GameScene::baoshi = 1;
        open("BuyGood");
        stock(fullStock) = kMostKept;
        const LogCapture log;
        player->tap(kButtons[slot]);
        player->wait(2);
        EXPECT_EQ(GameScene::moneys, 2000);
        EXPECT_EQ(GameScene::baoshi, 1);
        for (int item = 0; item < kStockCount; ++item)
            EXPECT_EQ(stock(item), item == fullStock ? kMostKept : 0) << item;
        EXPECT_TRUE(log.has(formatted(
            "the item of board %d is not sold, since the player holds as many as can be saved", slot)));
        // The stocks outlive the screen, and the next offer expects every other stock to be 0.
        stock(fullStock) = 0;
    }
}

TEST_F(ItemShop, OverlappingSwapsLeaveOneBoardInTheSlot) {
    open("BuyGood");
    player->tap(kButtons[1]);
    // The press begins while the first board is leaving and ends a second later, which still sells
    // that board again. The tap after it buys the partner for 400, so several swaps are under way
    // at once.
    player->down(kButtons[1]);
    player->wait(1);
    player->up(kButtons[1]);
    player->wait(0.2f);
    player->tap(kButtons[1]);
    ASSERT_EQ(GameScene::moneys, 2000 - 300 - 300 - 400);

    player->wait(3);
    EXPECT_TRUE(player->sees("chongci.png"));
    EXPECT_FALSE(player->sees("low_50%.png"));
}

TEST_F(ItemShop, TheFirstRandomItemShowsAtOnceAndTheNextWhenTheBoardIsBack) {
    buyTwoRandomItems();
    EXPECT_EQ(randomItemsHeld(), 1);
    const char* pictures[] = {"break_daoju.png", "coin_daoju.png", "time_daoju.png", "bullet_daoju.png"};
    for (int outcome = 0; outcome < 4; ++outcome)
        EXPECT_EQ(player->sees(pictures[outcome]), stock(outcome) == 1) << pictures[outcome];

    // The board is still away, so this tap sells nothing and the coins stay at 1400.
    player->tap(kButtons[0]);
    player->wait(1.6f);
    EXPECT_EQ(GameScene::moneys, 1400);
    EXPECT_EQ(randomItemsHeld(), 1);
    // The second item counts only now, between 1.6 and 1.7 seconds after that tap.
    player->wait(0.1f);
    EXPECT_EQ(randomItemsHeld(), 2);
    EXPECT_EQ(randomItemsSaved(), 2);

    player->tap(kButtons[0]);
    EXPECT_EQ(GameScene::moneys, 1100);
}

TEST_F(ItemShop, ARandomItemIsGrantedOnceWhenTheShopIsLeftBeforeItsReveal) {
    buyTwoRandomItems();
    EXPECT_EQ(randomItemsSaved(), 2) << "a game killed now would lose the item";
    // Going to the background with an item still waiting must not add it to the record a second
    // time.
    player->background();
    EXPECT_EQ(randomItemsSaved(), 2);
    player->foreground();
    player->back();
    ASSERT_TRUE(player->waitForScene("HeroType"));
    // Waits past the time of the reveal, to show that leaving the shop granted the item and that
    // no late reveal grants it again.
    player->wait(2);
    EXPECT_EQ(randomItemsHeld(), 2);

    player->tapOn("next01.png");
    player->wait(2);
    // Two more random items, and then the way forward instead of back: the waiting item must be
    // granted on this way out too.
    for (const Vec2 button : {kButtons[0], kButtons[0], Vec2(270, 56)})
        player->tap(button);
    ASSERT_TRUE(player->waitForScene("donghuaScene"));
    player->wait(2);
    EXPECT_EQ(randomItemsHeld(), 4);
    EXPECT_EQ(randomItemsSaved(), 4);
}

TEST_F(ItemShop, ARandomItemOnItsWayIsSavedAsTheItemThatItWillShow) {
    // Each press on a coin board draws the random item anew, whether it sells or not; a gem board draws
    // nothing.
    const struct {
        const char* press;
        int slot;
        int coins;
    } presses[] = {
        {"a coin board that sells", 1, 2000}, {"a coin board too dear", 3, 0}, {"a gem board", 2, 2000}};
    // The four stocks are compared one by one and not as a sum, since a new draw that was not
    // saved would leave the right number of items but the wrong kind.
    for (const auto& [press, slot, coins] : presses) {
        SCOPED_TRACE(press);
        GameScene::baoshi = 1;
        buyTwoRandomItems();
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            if (round > 0)
                player->tap(kButtons[0]);
            // With no coins the board in slot 3 is too dear; the 2000 set at the end of the round
            // pay for the next random item.
            GameScene::moneys = coins;
            for (int tap = 0; tap < 3; ++tap)
                player->tap(kButtons[slot]);
            // What a game killed now would find.
            const std::vector<int> onDisk = saved(Stocks, 4);
            player->wait(2);
            EXPECT_THAT(onDisk, ElementsAre(stock(0), stock(1), stock(2), stock(3)));
            GameScene::moneys = 2000;
        }
        // The next kind of press counts from empty stocks again.
        for (int item = 0; item < kStockCount; ++item)
            stock(item) = 0;
    }
}

TEST_F(ItemShop, NothingAnswersOnceTheCurtainsClose) {
    GameScene::levelID = 5;
    open("MainMenuScene");
    for (const char* button : {"fengmian (17).png", "next01.png", "next01.png"}) {
        player->wait(2);
        // Forgets the sounds so far, so that after the loop only that of the last button is left,
        // the one that closes the curtains.
        player->takeSounds();
        player->tapOn(button);
    }
    // Tries the shop's boards, the buttons at the bottom and the back key during the closing. An
    // answer from any of them would add a sound, cost coins or lead to another scene.
    for (const Vec2 button : {kButtons[0], kButtons[1], Vec2(80, 42), Vec2(270, 56)})
        player->tap(button);
    player->back();

    EXPECT_TRUE(player->waitForScene("donghuaScene", 0.5f));
    EXPECT_THAT(player->takeSounds(), ElementsAre("Sound/carsure2.ogg"));
    EXPECT_EQ(player->music(), "");
    EXPECT_EQ(GameScene::moneys, 2000);
    EXPECT_EQ(GameScene::levelID, 0);
}

} // namespace
