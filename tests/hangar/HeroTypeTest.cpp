/*
 * Plays the boat selection by taps, drags and waits, then checks pictures, sounds, the saved
 * record and the static fields of GameScene and HeroType. Button places are worked out from where
 * the list stands at that moment, so they stay right while it scrolls.
 */
#include "HeroType.h"
#include "ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

class BoatSelection : public ScreenTest {
protected:
    /// Where a boat's buy button is on the screen, or would be.
    Vec2 panel(int boat) const { return {285, 627 - 210 * boat + offset()}; }
    // How far the list is scrolled, read off one picture that moves with it: 0 at the top, 718 at
    // the end.
    float offset() const { return boxOf("deng0.png").center().y - 647; }

    void scroll(float distance) {
        player->drag({100, 400}, {100, 400 + distance});
        player->wait(0.3f);
    }
};

TEST_F(BoatSelection, ABoatCostsExactlyItsPriceInItsOwnCurrency) {
    open("HeroType");
    const int prices[] = {500, 3000, 5000, 10000, 30000, 3999};
    for (int boat = 0; boat < 6; ++boat) {
        SCOPED_TRACE(boat);
        // From boat 3 on the buttons start below the screen, boat 3 at 627 - 630 = -3. With the
        // list at its end it lies at 715.
        if (boat == 3)
            scroll(800);
        int& wallet = boat == 5 ? GameScene::baoshi : GameScene::moneys;
        int& otherWallet = boat == 5 ? GameScene::moneys : GameScene::baoshi;
        wallet = prices[boat] - 1;
        // Plenty of the other currency: a purchase that looked at the wrong wallet would go
        // through and be noticed.
        otherWallet = 99999;

        player->tap(panel(boat));
        EXPECT_EQ(GameScene::buyCar[boat], 0);
        EXPECT_EQ(wallet, prices[boat] - 1);
        player->wait(2);
        player->tapOn("buy (1).png");
        EXPECT_FALSE(player->sees("109.png"));

        ++wallet;
        player->tap(panel(boat));
        EXPECT_EQ(HeroType::heroType, boat);
        EXPECT_THAT(saved(Boats + boat), ElementsAre(1));
        EXPECT_THAT(saved(boat == 5 ? Gems : Coins), ElementsAre(0));
        EXPECT_TRUE(player->sees("0"));
        // Five locks are left after boat 0 and none after boat 5.
        EXPECT_THAT(player->all("locked.png"), SizeIs(5 - boat));
        // The refused tap sounds like a purchase too. The click between is the tap on "buy
        // (1).png".
        EXPECT_THAT(player->takeSounds(), ElementsAre("Sound/buy.ogg", kClick, "Sound/buy.ogg"));

        player->run(68);
        EXPECT_TRUE(player->sees("109.png"));
        player->run();
        EXPECT_FALSE(player->sees("109.png"));
    }
}

TEST_F(BoatSelection, ATapSelectsOnlyAnOwnedBoatAndSavesNothing) {
    GameScene::buyCar[0] = GameScene::buyCar[2] = 1;
    open("HeroType");
    const Vec2 besideTheButton(120, 0);

    player->tap(panel(1) + besideTheButton);
    // A move of 5 units already makes this a drag, so boat 2 is not selected although it is owned.
    player->drag(panel(2) + besideTheButton, panel(2) + besideTheButton + Vec2(0, 5));
    EXPECT_EQ(HeroType::heroType, 0);

    player->wait(0.3f);
    player->tap(panel(2) + besideTheButton);
    EXPECT_EQ(HeroType::heroType, 2);
    EXPECT_THAT(player->all("saiting_003-light.png"), SizeIs(1));
    EXPECT_THAT(player->all("saiting_001-light.png"), IsEmpty());
    EXPECT_THAT(saved(Coins), IsEmpty());
}

TEST_F(BoatSelection, TheListSnapsToAPanelOrToItsEnd) {
    open("HeroType");
    // Each drag starts where the last one came to rest. Halfway, at 105, the list goes on in the
    // direction of the drag. 700 falls back to 630 although the end is nearer; only 630 + 89 =
    // 719, past the end, rests at 718.
    const struct {
        float drag, rest;
    } steps[] = {{-60, 0}, {104, 0}, {105, 210}, {-104, 210}, {-105, 0}, {700, 630}, {89, 718}, {-10, 630}};
    for (const auto& [drag, rest] : steps) {
        player->down({100, 400});
        player->move({100, 400 + drag});
        player->up({100, 400 + drag});
        player->wait(0.3f);
        EXPECT_NEAR(offset(), rest, 0.01) << "after a drag of " << drag;
    }
}

TEST_F(BoatSelection, FlicksThatCatchTheListInMidGlideStillLeaveItOnAPanel) {
    open("HeroType");
    // The second drag follows without a wait, while the list still glides from the first.
    const struct { float first, second, rest; } flicks[] = {{150, 10, 210}, {-700, 10, 0}, {950, -10, 718}};
    for (const auto& [first, second, rest] : flicks) {
        player->drag({100, 400}, {100, 400 + first}, 1);
        player->drag({100, 400}, {100, 400 + second}, 1);
        player->wait(0.3f);
        EXPECT_NEAR(offset(), rest, 1) << "after a flick of " << first;
    }
}

TEST_F(BoatSelection, ADragThatIsBrokenOffSnapsAllTheSame) {
    open("HeroType");
    player->down({100, 800});
    player->move({100, 100});
    // No release is ever sent; going to the background has to end the drag.
    player->background();
    player->foreground();
    player->wait(0.3f);
    EXPECT_NEAR(offset(), 0, 0.01);
}

TEST_F(BoatSelection, OpensAtTheSelectedBoatWithTheKnobToMatch) {
    HeroType::heroType = 4;
    open("HeroType");
    // Boat 4 would need 4 * 210 = 840, which is more than the list can scroll.
    EXPECT_NEAR(offset(), 718, 0.01);
    EXPECT_FALSE(player->sees("xinh.png"));

    const float knobAtBottom = boxOf("huakuai.png").y;
    scroll(-800);
    EXPECT_NEAR(boxOf("huakuai.png").y - knobAtBottom, 280, 0.01);
}

TEST_F(BoatSelection, NothingShowsOrCanBeBoughtOutsideTheWindowOnATallSurface) {
    GameScene::moneys = 99999;
    open("HeroType", Size(400, 1000));
    // The finger stays down, so the second picture shows the list displaced by 210.
    const auto [bottom, top] = rowsChangedBy([&] {
        player->down({100, 400});
        player->move({100, 610});
    });
    EXPECT_NEAR(bottom, 147, 20);
    EXPECT_NEAR(top, 767, 20);
    player->up({100, 610});
    player->wait(0.3f);

    ASSERT_NEAR(panel(0).y, 837, 0.01);
    player->tap(panel(0));
    EXPECT_EQ(GameScene::buyCar[0], 0);
    // Boat 3 now lies at 627 - 630 + 210 = 207, inside the window, and the same kind of tap buys
    // it.
    player->tap(panel(3));
    EXPECT_EQ(GameScene::buyCar[3], 1);
}

TEST_F(BoatSelection, TheHangarsScreensLeadToEachOther) {
    open("HeroType");
    const std::pair<const char*, const char*> steps[] = {
        {"modify01.png", "Build"}, {"back01.png", "HeroType"}, {"modify01.png", "Build"},
        {"next01.png", "BuyGood"}, {"back01.png", "HeroType"}, {"next01.png", "BuyGood"},
        {nullptr, "HeroType"},     {nullptr, "MainMenuScene"},
    };
    // Each step leaves from the screen the last one reached, so a failure ends the test. Without a
    // button the step uses the player's back.
    for (const auto& [button, screen] : steps) {
        button ? player->tapOn(button) : player->back();
        ASSERT_TRUE(player->waitForScene(screen, 0.2f)) << screen;
        EXPECT_THAT(player->takeSounds(), ElementsAre(kClick));
        player->wait(1);
    }
}

} // namespace
