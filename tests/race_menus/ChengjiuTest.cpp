/*
 * Checks the achievement list: which rows are marked, how far it scrolls, and that its rows stay
 * inside their window. Row positions are read from the boxes of the drawn nodes, except on the
 * wide surface, where the changed pixel rows are compared.
 */
#include "Chengjiu.h"
#include "ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

using AchievementList = ScreenTest;

TEST_F(AchievementList, MarksOnlyWhatWasReachedAndAnnouncedAndPaysNothing) {
    // Entry 1 has just the first flag set and entry 2 just the second cleared. Entry 10 meets both
    // conditions, so one row is marked and 18 stay dark.
    Chengjiu::isChengjiu[1] = Chengjiu::isChengjiu[10] = 1;
    GameScene::isxianshiChenjiu[2] = GameScene::isxianshiChenjiu[10] = 0;
    open("Chengjiu");

    ASSERT_THAT(player->all("weiwanchen.png"), SizeIs(1));
    EXPECT_THAT(player->all("weiwanchen_blackBG.png"), SizeIs(18));
    const Rect eleventh = player->all("chengjiu_board.png").at(10).box;
    for (const char* content : {"weiwanchen.png", "name_11.png", "neirong_11.png", "10000"})
        EXPECT_TRUE(eleventh.contains(boxOf(content).center())) << content;

    player->back();
    EXPECT_TRUE(player->waitForScene("MainMenuScene"));
    EXPECT_EQ(GameScene::moneys, 2000);
}

TEST_F(AchievementList, DragsAndArrowsScrollWithinTheirRangesAndTheKnobFollows) {
    open("Chengjiu");
    const Vec2 up(512, 677), down(512, 266);
    // The steps build on each other. From 403 one press up gives 303; a drag of 3000 stops at
    // 2610. Five presses down reach 2750, beyond the drag range, and the next small drag brings
    // the list back to 2610.
    const struct {
        float drag;
        Vec2 arrow;
        int presses;
        float offset, knob;
    } steps[] = {{-200, {}, 0, 0, 600},   {0, up, 3, 0, 600},       {403, {}, 0, 403, 556},
                 {0, up, 1, 303, 567.5f}, {3000, {}, 0, 2610, 320}, {0, down, 5, 2750, 320},
                 {-10, {}, 0, 2610, 320}};
    for (const auto& [drag, arrow, presses, offset, knob] : steps) {
        if (drag != 0)
            player->drag({20, 400}, {20, 400 + drag});
        for (int press = 0; press < presses; ++press)
            player->tap(arrow);
        player->wait(0.3f);
        // The first row's centre rests at 627, so the difference is the scrolled distance.
        EXPECT_NEAR(boxOf("chengjiu_board.png").center().y - 627, offset, 0.1);
        EXPECT_NEAR(boxOf("huakuai.png").center().y, knob, 0.1);
    }
}

TEST_F(AchievementList, RowsStayInsideTheWindowOnAWideSurface) {
    open("Chengjiu", Size(1000, 600));
    const auto [bottom, top] = rowsChangedBy([&] {
        // The finger is not lifted, so the list is compared in the middle of the drag.
        player->down({270, 300});
        player->move({270, 550});
    });
    EXPECT_NEAR(bottom, 160, 20);
    EXPECT_NEAR(top, 760, 20);
}

} // namespace
