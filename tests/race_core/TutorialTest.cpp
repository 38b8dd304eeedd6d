/*
 * Plays the race tutorial with a bot and checks that it can be finished under interference:
 * lingering, early presses, upsetting items, revives and a pause. The fixture clears the finished
 * flag, and each test then begins a race and steers to a chosen lesson with playTo. While the bot
 * plays, playUntil gathers the tips into a list, which expectFinish compares with the full
 * expected sequence once the flag turns 1. Because the list is shared by these helpers, a test
 * that races several times has to empty it between rounds.
 */
#include "Engine.h"
#include "RaceTest.h"

using namespace engine;
using namespace testing;

namespace {

// The order is part of the expectation: the index of a tip is also the number of tips noted before
// it, and some tests pick tips by that index.
const std::vector<std::string> kTips = {"摇晃手机控制赛艇",
                                        "点击按钮控制赛艇向左边移动",
                                        "点击按钮控制赛艇向右边移动",
                                        "向上动跳过阻碍",
                                        "发现宝藏啦",
                                        "穿过旗帜获得加速",
                                        "积分可以让你达到目标",
                                        "躲避障碍物",
                                        "躲避敌人",
                                        "血量不足，快补充吧",
                                        "试试无敌吧",
                                        "使用技能",
                                        "攻击敌人",
                                        "精彩旅程现在开启"};

class RaceTutorial : public RaceTest {
protected:
    RaceTutorial() { GameScene::teacheIsOver = 0; }

    /// Lets the bot play until `done`, noting each tip as it first shows.
    bool playUntil(const std::function<bool()>& done) {
        // The tip is noted before done() is asked, so a tip that shows in the very frame that ends
        // the wait still counts.
        return bot->playUntil(
            [&] {
                // The first tip is accepted in whatever phase it shows; later ones count only once
                // the race has entered the lesson phase.
                const bool isOpen = race().phase() == Phase::Lesson || tips.empty();
                // Only the next tip is looked for. If tip 5 never shows, tips stays at five
                // entries and the comparison in expectFinish fails, even if tips 6 to 13 appear.
                if (isOpen && tips.size() < kTips.size() && player->sees(kTips[tips.size()]))
                    tips.push_back(kTips[tips.size()]);
                return done();
            },
            900);
    }

    void playTo(Lesson lesson) {
        ASSERT_TRUE(playUntil([=] { return race().teachStep == lesson; }));
    }

    void expectFinish() {
        EXPECT_TRUE(playUntil([] { return GameScene::teacheIsOver == 1; }))
            << "stuck in " << static_cast<int>(race().teachStep);
        EXPECT_EQ(tips, kTips);
    }

    std::vector<std::string> tips;
};

TEST_F(RaceTutorial, TeachesEveryLessonAndGoesOnAsARace) {
    beginRace();
    playTo(Lesson::GatesDue);
    // Neither the back key nor a swipe may act at this point: the race keeps running and the boat
    // stays on the water. The same key opens the pause board once the tutorial is over.
    player->back();
    bot->swipeUp();
    EXPECT_EQ(race().phase(), Phase::Running);
    EXPECT_FALSE(boat().jumping);

    expectFinish();
    EXPECT_THAT(saved(131), ElementsAre(1));
    EXPECT_EQ(GameScene::daoju4Count, 0);
    player->run();
    player->back();
    EXPECT_TRUE(player->sees("pause_board.png"));
}

TEST_F(RaceTutorial, ADashOrWeaponPressLeavesTheTipOfAnotherLessonUp) {
    GameScene::daoju4Count = 5;
    beginRace();
    // All but the dash's and the weapon's own.
    for (const int tip : {0, 1, 2, 3, 4, 8, 10, 13}) {
        SCOPED_TRACE(tip);
        // Tip 0 needs a list of at least one entry, tip 13 one of fourteen. std::ssize is signed,
        // so it compares with the int index without a conversion.
        ASSERT_TRUE(playUntil([&] { return std::ssize(tips) > tip; }));
        player->wait(1);
        const Phase phase = race().phase();
        const int dashes = GameScene::daoju4Count;

        bot->press(RaceBot::kDashButton);
        // From the coins on, any touch answers the tip, one on the idle weapon button too.
        if (tip < 4)
            bot->press(RaceBot::kWeaponButton);
        player->wait(1);
        EXPECT_TRUE(player->sees(kTips[tip]));
        EXPECT_EQ(race().phase(), phase);
        // A press while the race runs uses up one dash, so 5 becomes 4; during an open lesson the
        // count must not move.
        EXPECT_EQ(GameScene::daoju4Count, phase == Phase::Running ? dashes - 1 : dashes);
    }
    expectFinish();
}

TEST_F(RaceTutorial, NoStageEndsHoweverLongThePlayerLingers) {
    beginRace();
    player->wait(400);
    // The score shows that the boat really travelled far during the wait, which gives the
    // unchanged levelID below its meaning.
    EXPECT_GT(GameScene::score, 200'000);
    expectFinish();
    EXPECT_EQ(GameScene::levelID, 0);
}

TEST_F(RaceTutorial, CanBeFinishedWithItemsThatUpsetItsLessons) {
    beginRace();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The previous round leaves this at 1, which would end playUntil at once.
        GameScene::teacheIsOver = 0;
        // Round 0 sets the counts to 0 and 1, odd rounds to 1 and 0, and the later even rounds to
        // 1 and 1.
        GameScene::daoju7Count = round != 0;
        GameScene::daoju5Count = round % 2 == 0;
        tips.clear();
        raceAgain();
        expectFinish();
    }
}

TEST_F(RaceTutorial, ASwipeWhileTheJumpTipSlidesInDoesNotBlockTheLesson) {
    beginRace();
    ASSERT_TRUE(playUntil([&] { return player->sees(kTips[3]); }));
    bot->swipeUp();
    // Nobody plays during these five seconds, so the lesson must still be open afterwards and wait
    // for the bot.
    player->wait(5);
    EXPECT_EQ(race().phase(), Phase::Lesson);
    playTo(Lesson::CoinsComing);
    // Full blood shows that the early swipe did not cost the boat a collision.
    EXPECT_EQ(boat().getBlood(), 400);
}

TEST_F(RaceTutorial, ALessonThatWentByUnexplainedComesAgain) {
    beginRace();
    for (const Lesson lesson : {Lesson::CoinsComing, Lesson::GatesComing, Lesson::CombosComing,
                                Lesson::ObstaclesComing, Lesson::PotionsComing, Lesson::ShieldsComing}) {
        playTo(lesson);
        // Each press keeps the tip bar busy.
        for (int presses = 0; presses < 40; ++presses) {
            bot->press(RaceBot::kLeftButton);
            // Forty presses with 20 frames each make 800 frames without the bot's steering;
            // refilling the blood keeps the boat from sinking meanwhile.
            boat().setBlood(400);
            player->run(20);
        }
        ASSERT_EQ(race().teachStep, lesson);
    }
    expectFinish();
}

TEST_F(RaceTutorial, TheDashAndWeaponLessonsOpenOnlyWhenTheirPressWillTake) {
    beginRace();
    playTo(Lesson::Shielded);
    // A boost and a shield are already active when the dash lesson comes due, and the press made
    // in it must still register as a pending boost.
    boat().startBoost(700);
    boat().raiseShield(600);
    playTo(Lesson::Dash);
    bot->press(RaceBot::kDashButton);
    EXPECT_TRUE(boat().boostPending);

    // With the energy emptied, reaching the Firing step shows that the weapon lesson held out for
    // a press that works.
    boat().energyFull = false;
    GameScene::uiLayer->setEnergy(0);
    playTo(Lesson::Firing);
    EXPECT_TRUE(boat().firing);
}

TEST_F(RaceTutorial, CanBePausedAfterARevive) {
    beginRace();
    playTo(Lesson::GatesDue);
    sink();
    player->tapOn("fuhuo_buy_01.png");
    // The pause is tried only after the revived race runs again, since back is meant to reach a
    // running race here.
    ASSERT_TRUE(player->waitUntil([] { return race().phase() == Phase::Running; }, 5));
    player->back();
    player->wait(0.5f);
    ASSERT_TRUE(player->sees("pause_board.png"));
    player->tapOn("continue01.png");
    ASSERT_TRUE(player->waitUntil([] { return race().phase() == Phase::Running; }, 5));
    expectFinish();
}

TEST_F(RaceTutorial, SurvivesARevive) {
    beginRace();
    playTo(Lesson::Firing);
    player->wait(6);
    sink();
    player->tapOn("fuhuo_buy_01.png");
    expectFinish();
}

} // namespace
