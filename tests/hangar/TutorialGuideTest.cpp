#include "TutorialGuide.h"
#include "Build.h"
#include "HeroType.h"
#include "ScreenTest.h"
#include "scene/Director.h"

#include <algorithm>

using namespace engine;
using namespace testing;

namespace {

using HangarTutorial = ScreenTest;

constexpr char kHand[] = "jiaoxue (";

/// How far the tutorial's dimming has grown back: from 0, just taken away, to 1, whole.
float dimmingGrowth() {
    float growth = -1;
    Director::shared().runningScene()->forEachVisible([&](const Node& node) {
        if (dynamic_cast<const ColorLayer*>(&node) && dynamic_cast<const TutorialGuide*>(node.parent()))
            growth = node.scale().x;
    });
    return growth;
}

/// The part of the tutorial that one hangar screen plays.
struct Lesson {
    const char* screen;
    int firstRegrowth; ///< The frame in which its dimming first grows.
    std::vector<Vec2> offered;
    const char* next;
    int coinsLeft; ///< Of a new player's 2,000, by what the lesson itself buys.
};

const Lesson kLessons[] = {
    {"HeroType", 66, {{285, 627}, {469, 42}}, "Build", 1500},
    {"Build", 78, {{475, 350}, {168, 695}, {115, 196}, {274, 56}}, "BuyGood", 1700},
    {"BuyGood", 24, {{375, 698}, {274, 56}}, "donghuaScene", 1700},
};

constexpr int kRegrowthFrames = 30;
constexpr int kPastRegrowth = 40;

/// A player who has bought nothing, though the game has run lessons before.
void startAnew() {
    GameScene::moneys = 2000;
    GameScene::buyCar[0] = 0;
    std::ranges::fill(Build::isBuyZhuanbei[0], 0);
    std::ranges::fill(HeroType::dps[0], 2);
}

TEST_F(HangarTutorial, OnlyTheOfferedButtonAnswersAndAPennilessPlayerGetsThrough) {
    GameScene::teacheIsOver = 0;
    GameScene::moneys = 0;
    open("HeroType");
    const Vec2 back(80, 42), next(274, 56), modify(469, 42), thirdBoat(285, 207), secondRow(168, 545);
    const struct {
        const char* screen;
        Vec2 offered;
    } steps[] = {{"HeroType", {285, 627}}, {"HeroType", modify},  {"Build", {475, 350}},
                 {"Build", {168, 695}},    {"Build", {115, 196}}, {"Build", next},
                 {"BuyGood", {375, 698}},  {"BuyGood", next}};

    for (const auto& [screen, offered] : steps) {
        SCOPED_TRACE(Message() << screen << " at " << offered.x << ", " << offered.y);
        player->wait(2.2f);
        player->takeSounds();
        for (const Vec2 other : {back, next, modify, thirdBoat, secondRow, Vec2(475, 350), Vec2(446, 558)}) {
            if (other != offered)
                player->tap(other);
        }
        player->back();
        player->run();
        ASSERT_EQ(player->sceneName(), screen);
        EXPECT_THAT(player->takeSounds(), IsEmpty());
        EXPECT_THAT(player->nodes().back().content, StartsWith(kHand));
        player->tap(offered);
    }

    player->tap(next);
    EXPECT_THAT(player->takeSounds(), ElementsAre("Sound/carsure2.ogg"));
    EXPECT_TRUE(player->waitForScene("donghuaScene", 0.5f));
    EXPECT_EQ(GameScene::moneys, 0);
}

// Below an offered button lies the real one, and beneath the spot where the next is to be offered another
// may already show (the upgrade button does, from the selection on). The copy is taken away as the dimming
// starts to grow back, so those are what a player would press then. Each tapped frame must find the dimming
// further grown and not yet whole: if the lessons' timing moved, the taps would fall outside the regrowth.
TEST_F(HangarTutorial, NothingBeneathAnswersAtAnyFrameOfTheDimmingsRegrowth) {
    GameScene::teacheIsOver = 0;
    for (const Lesson& lesson : kLessons) {
        for (size_t step = 0; step < lesson.offered.size(); ++step) {
            float grown = -1;
            for (int frame = 0; frame < kRegrowthFrames; ++frame) {
                SCOPED_TRACE(Message() << lesson.screen << ", regrowth " << step << ", frame " << frame);
                startAnew();
                start(lesson.screen);
                player->run(lesson.firstRegrowth);
                std::vector<Vec2> beneath = {lesson.offered[step]};
                if (step > 0) {
                    beneath.push_back(lesson.offered[step - 1]);
                    for (size_t done = 0; done < step; ++done) {
                        player->run(kPastRegrowth);
                        player->down(lesson.offered[done]);
                        player->run();
                        player->up(lesson.offered[done]);
                    }
                }
                player->run(frame);
                const float growth = dimmingGrowth();
                EXPECT_THAT(growth, AllOf(Gt(grown), Lt(1.0f))) << "the dimming is not growing back";
                grown = growth;
                player->takeSounds();
                for (const Vec2 spot : beneath)
                    player->tap(spot);
                EXPECT_THAT(player->takeSounds(), IsEmpty());

                for (size_t rest = step; rest < lesson.offered.size(); ++rest) {
                    player->run(kPastRegrowth);
                    player->tap(lesson.offered[rest]);
                }
                EXPECT_TRUE(player->waitForScene(lesson.next, 1));
                EXPECT_EQ(GameScene::moneys, lesson.coinsLeft);
            }
        }
    }
}

} // namespace
