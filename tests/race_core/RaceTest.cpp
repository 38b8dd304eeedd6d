/*
 * Drives a race for the tests: starts it, replaces it, runs it frame by frame and tries its
 * controls. Whatever uses race() or boat() needs a race that has been started, as both dereference
 * static pointers.
 */
#include "RaceTest.h"

#include "scene/Director.h"

using namespace engine;

void RaceTest::beginRace() {
    start("MainScene");
    bot.emplace(*player);
    ASSERT_TRUE(waitForPhase(Phase::Running));
}

void RaceTest::raceAgain() {
    Director::shared().replaceScene(MainScene::scene());
    ASSERT_TRUE(waitForPhase(Phase::Running));
}

void RaceTest::sail(int frames) {
    const auto clear = [](auto& actors) { removeActors(actors, [](auto&) { return true; }); };
    // Clearing comes before each frame, so what a test has just placed in these arrays is gone
    // too. Rivals stay.
    for (; frames > 0; --frames) {
        clear(race().dropArray);
        clear(race().qiziArray);
        clear(race().daojuArray);
        clear(race().moneyArray);
        player->run();
    }
}

int RaceTest::framesUntil(const std::function<bool()>& condition) {
    constexpr int kPatience = 3600;
    int frames = 0;
    for (; frames < kPatience && !condition(); ++frames)
        sail();
    EXPECT_LT(frames, kPatience) << "it never happened";
    return frames;
}

void RaceTest::sink() {
    boat().setBlood(-1e6f);
    ASSERT_TRUE(player->waitUntil([&] { return player->sees("fuhuo_board.png"); }));
}

void RaceTest::expectControlsDead() {
    const int dashes = GameScene::daoju4Count;
    ASSERT_GT(dashes, 0);
    // With stock and energy at hand, a button that does nothing must be switched off.
    boat().energyFull = true;

    for (const Vec2 button :
         {RaceBot::kLeftButton, RaceBot::kRightButton, RaceBot::kDashButton, RaceBot::kWeaponButton})
        bot->press(button);
    bot->tiltOnce(1);
    player->down({20, 700});
    player->up({20, 800});

    EXPECT_FALSE(boat().laneMoving);
    EXPECT_FALSE(boat().jumping);
    EXPECT_FALSE(boat().firing);
    EXPECT_EQ(GameScene::daoju4Count, dashes);
}
