/*
 * Puts coins, gems, items, gates, obstacles and rivals on the river, from pattern tables in
 * ordinary play and from lesson layouts in the tutorial. The place functions create an actor and
 * store it in its array; updateQi(), createMoney() and intCar() decide what is due and call them.
 * These three do nothing while a stage change is being counted. The random draw in isSpared() can
 * hold back obstacles and rivals, and a pattern cut short by it is tried again.
 */
#include "GameScene.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "RaceEffects.h"

using namespace engine;

namespace {

constexpr int kCoinZ = 5;
constexpr int kCoinRowSpacing = 45;
constexpr int kFirstGateY = 989;

/// A picture and the animation that it plays for ever.
struct Look {
    const char* frame;
    // Null for a picture that stands still; launch() then runs no animation.
    const char* loop = nullptr;
};

Look lookOf(Money::Kind kind) {
    switch (kind) {
    case Money::Kind::GreenGem: return {"diamond_green.png"};
    case Money::Kind::PurpleGem: return {"diamond_purple.png"};
    default: return {"jinbixuanzhuan_0.png", "djjin"};
    }
}

Look lookOf(Daoju::Kind kind) {
    switch (kind) {
    case Daoju::Kind::Shield: return {"hudun_01.png", "djhd"};
    case Daoju::Kind::Speed: return {"add-speed_01.png"};
    case Daoju::Kind::ComboTwo: return {"combo+2_01.png", "djcom2"};
    case Daoju::Kind::ComboFive: return {"combo+5_01.png", "djcom5"};
    case Daoju::Kind::Potion: return {"yaoping_01.png", "djyou"};
    case Daoju::Kind::WeaponCharge: return {"Boss-gun_01.png", "djchong"};
    default: return {"jinzhuan_01.png", "jinzhuan"};
    }
}

Look lookOf(DropGood::Kind kind) {
    if (kind == DropGood::Kind::Rock)
        return {randomBelow(2) == 0 ? "rock01.png" : "rock02.png"};
    return {"zhadan_01.png", "djshuilei"};
}

/// A new actor of `kind` on `river` and in `actors`.
template <class T>
T* launch(Node& river, Actors<T>& actors, T* (*factory)(const std::string&), typename T::Kind kind,
          Vec2 position, int z = 0) {
    const Look look = lookOf(kind);
    T* actor = river.addChildAt(factory(look.frame), position, z, static_cast<int>(kind));
    if (look.loop)
        actor->run(forever(animation(look.loop)));
    return actors.emplace_back(actor);
}

Daoju::Kind anyItem() {
    using enum Daoju::Kind;
    // Potion stands twice, so it comes up in 2 draws of 5 on average, and the other listed items
    // in 1 of 5. Speed, WeaponCharge and GoldBrick never come from here.
    static constexpr Daoju::Kind kShares[] = {Shield, Potion, ComboTwo, ComboFive, Potion};
    return kShares[randomBelow(std::ssize(kShares))];
}

} // namespace

Money* GameScene::placeMoney(Money::Kind kind, Vec2 position) {
    return launch(*this, moneyArray, Money::MoneyWithSpriteFrameName, kind, position, kCoinZ);
}

Money* GameScene::placeCoin(int lane, int row) {
    // Row 0 starts at the top edge of the screen and higher rows wait above it: row 2 lies 90
    // above kScreenHeight.
    Money* coin = placeMoney(Money::Kind::Coin, {laneX(lane), kScreenHeight + kCoinRowSpacing * row});
    coin->lane = lane;
    return coin;
}

Daoju* GameScene::placeItem(Daoju::Kind kind, int lane, int y) {
    Daoju* item = launch(*this, daojuArray, Daoju::DaojuWithSpriteFrameName, kind, {laneX(lane), y});
    item->lane = lane;
    return item;
}

DropGood* GameScene::placeObstacle(DropGood::Kind kind, int lane, int y) {
    DropGood* obstacle =
        launch(*this, dropArray, DropGood::DropGoodWithSpriteFrameName, kind, {laneX(lane), y});
    obstacle->setType(kind);
    obstacle->lane = lane;
    return obstacle;
}

// Builds a gate two lanes wide from two posts: lane 1 puts them at riverLeft plus one and plus
// three lane widths. The left post is the leader; it is stored first and carries the lane and the
// link to its partner. The caller has to leave room for lane + 2.
Qizi* GameScene::placeGate(int lane, int y) {
    const auto addPost = [&](int postLane, int z) {
        Qizi* post = anchored(Qizi::QiziWithSpriteFrameName("qizi1_01.png"), {0, 0});
        post->run(forever(animation("qizi")));
        post->flower = post->addChildAt(Sprite::fromFrame("dfg"), {post->size().width / 2, 170});
        qiziArray.emplace_back(post);
        return addChildAt(post, {riverLeft + kLaneWidth * postLane, y}, z);
    };

    Qizi* left = addPost(lane, 1);
    left->isLeader = true;
    left->lane = lane;
    left->partner = flipped(addPost(lane + 2, 0));
    return left;
}

Platform* GameScene::placeRival(Platform::Kind kind, int lane) {
    Platform* rival = platformArray.emplace_back(addChild(Platform::create(kind, lane), 1, 0));
    warnOfRival(*rival);
    return rival;
}

void GameScene::createDaojujinbi(Daoju* brick) {
    // The lane is found from the brick's x. The comparison is exact, so a brick that is not
    // precisely on a lane's x keeps the lane value it had.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (brick->x() == static_cast<float>(laneX(lane)))
            brick->lane = lane;
    }
    brick->run(forever(animation(lookOf(Daoju::Kind::GoldBrick).loop)));
    daojuArray.emplace_back(brick);
}

bool GameScene::isSpared() const {
    // Without isLow50 nothing is spared and no random number is drawn; with it, half of the calls
    // return true on average.
    return isLow50 && randomBelow(2) == 0;
}

DropGood::Kind GameScene::mineOrRock() {
    return randomBelow(3) == 0 ? DropGood::Kind::Mine : DropGood::Kind::Rock;
}

void GameScene::updateQi() {
    if (stageChangeFrames > 0)
        return;
    if (inTutorial()) {
        layOutLesson();
        return;
    }

    const SpawnPattern& pattern = kSpawnPatterns[patternIndex];
    // Obstacles come first because a pattern cut short gets no gates or items and does not move
    // patternIndex on, so the next call starts the same pattern again.
    if (!placePatternObstacles(pattern))
        return;
    forEachCell(pattern, [this](int row, int lane, char cell) {
        if (cell == kGateCell)
            placeGate(lane, kFirstGateY + kRowSpacing * row);
    });
    forEachCell(pattern, [this](int row, int lane, char cell) {
        if (cell == kItemCell)
            placeItem(anyItem(), lane, kFirstRowY + kRowSpacing * row);
    });
    // The last pattern is repeated once it is reached.
    patternIndex = std::min(patternIndex + 1, kSpawnPatterns.size() - 1);
}

bool GameScene::placePatternObstacles(const PatternGrid& grid) {
    bool whole = true;
    forEachCell(grid, [&](int row, int lane, char cell) {
        if (cell != kObstacleCell || !whole)
            return;
        const DropGood::Kind kind = mineOrRock();
        // The first spared obstacle ends the laying for the whole grid: the ones already placed
        // stay, the rest are skipped and the result is false.
        whole = !isSpared();
        if (!whole)
            return;
        placeObstacle(kind, lane, kFirstRowY + kRowSpacing * row);
        // One mine in three raises the sign on average; a rock never does here.
        if (randomBelow(3) == 0 && kind == DropGood::Kind::Mine)
            uiLayer->restartSign(RaceHud::Sign::Watch, 460);
    });
    return whole;
}

void GameScene::createMoney() {
    if (stageChangeFrames > 0)
        return;
    if (inTutorial()) {
        layOutCoinLesson();
    } else if (bonusPhase) {
        placeBonusPattern();
    } else {
        for (const CoinRun& run : kCoinPatterns[randomBelow(std::ssize(kCoinPatterns))]) {
            for (int row = run.firstRow; row <= run.lastRow; ++row)
                placeCoin(run.lane, row);
        }
    }
}

void GameScene::placeBonusPattern() {
    using enum Money::Kind;
    forEachCell(kBonusPatterns[bonusPatternIndex], [this](int rowFromTop, int column, char cell) {
        // The table is written top row first, while row 0 is the lowest on the river, so the order
        // is turned round: index kCoinRows - 1 becomes row 0 and index 0 the highest row.
        const int row = kCoinRows - 1 - rowFromTop;
        placeMoney(cell == 'g'   ? GreenGem
                   : cell == 'p' ? PurpleGem
                                 : Coin,
                   {riverLeft + 90 + 40 * column, kScreenHeight + kCoinRowSpacing * row});
    });
    bonusPatternIndex = (bonusPatternIndex + 1) % kBonusPatterns.size();
}

void GameScene::intCar() {
    if (stageChangeFrames > 0 || levelID == 0 || isSpared())
        return;
    // One rival in six is armed on average.
    const auto kind = randomBelow(6) == 3 ? Platform::Kind::Armed : Platform::Kind::Oncoming;
    placeRival(kind, randomBelow(kLaneCount));
}

void GameScene::warnOfRival(const Platform& rival) {
    const auto show = [&](Sprite* mark, int y, Action* flashing) {
        // An earlier warning may still be flashing; its pending callClearGantan() would hide both
        // marks in the middle of the new one.
        mark->stopAllActions();
        mark->setPosition({rival.x(), y});
        mark->setVisible(true);
        mark->run(flashing);
    };
    show(laneWarningTop, 480, repeat(3, animation("gantan1")));
    show(laneWarning, rival.armed ? 300 : 660,
         sequence(repeat(3, animation("gantan")), call(this, &GameScene::callClearGantan)));
    uiLayer->restartSign(RaceHud::Sign::Watch, 460);
}

void GameScene::callClearGantan() {
    laneWarning->setVisible(false);
    laneWarningTop->setVisible(false);
}
