/*
 * Teaches the controls and the things on the river, lesson by lesson. teachStep says where the
 * course stands; buttonLesson and teachTimer divide the steering lesson further, and rivalLesson
 * the one about the rival. updateQi() and createMoney() have layOutLesson() and layOutCoinLesson()
 * place the actors, watchLessonActors() pauses the race with a tip when they come into sight, and
 * the lessonOn functions take the player's answer and set what is due next. Lessons that wait for
 * the state of the boat are opened by advanceLessons().
 */
#include "GameScene.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "RaceEffects.h"
#include "Shop.h"

using namespace engine;

namespace {

// The marks on the way of `teachTimer`.
constexpr int kLeftButtonTip = -120;
constexpr int kRightButtonTip = -2;
// From here on teachTimer is a step set by the lessons and no longer a count of frames.
constexpr int kRowDue = 0;
constexpr int kRowComing = 1;
constexpr int kJumpTip = 2;
constexpr int kCoinsDue = 3;
constexpr int kCoinsSent = 4;

constexpr int kFarRowY = kScreenHeight + kRowSpacing;
constexpr Vec2 kSwipeStart(270, 480);

PatternGrid fullRows(size_t count) {
    return PatternGrid(count, "xxxxx");
}

Lesson after(Lesson lesson) {
    // Relies on the order of the enumerators: watchLessonActors() steps from a coming lesson to
    // its tip, and lessonOnTouch() from the tip to what follows. A new enumerator in between
    // changes the course.
    return static_cast<Lesson>(static_cast<int>(lesson) + 1);
}

bool isClosedByTouch(Lesson lesson) {
    using enum Lesson;
    static constexpr Lesson kTips[] = {CoinsTip, GatesTip, CombosTip, ObstaclesTip, PotionsTip, ShieldsTip};
    return std::ranges::find(kTips, lesson) != std::end(kTips);
}

template <class T>
bool anyBelow(const Actors<T>& actors, float y) {
    return std::ranges::any_of(actors, [y](const T* actor) { return actor->y() < y; });
}

} // namespace

void GameScene::beginTutorial() {
    teachStep = Lesson::Steering;
    // Steering starts with tilting alone; the button is enabled again when advanceButtonLessons()
    // opens a button tip.
    rightButton->setEnabled(false);
    uiLayer->showTip("摇晃手机控制赛艇");
    tipHand = hidden(uiLayer->addChild(Sprite::fromFrame("jiaoxue (1).png"), RaceHud::kOverlayZ + 1));
}

// The lessons that wait for the boat are opened from the frame loop, which stands still while it is wrecked.
void GameScene::advanceLessons() {
    if (teachStep == Lesson::Steering) {
        advanceButtonLessons();
    } else if (teachStep == Lesson::Shielded) {
        // The dash waits until the items have left daojuArray and a shield taken from them has run
        // out. A pending shield counts too, since it is not yet up during its start delay.
        if (daojuArray.empty() && !bird0->shieldPending && !bird0->shielded && canDash())
            openDashLesson();
    } else if (teachStep == Lesson::Dash) {
        if (!bird0->boostPending && !bird0->boostActive)
            openWeaponLesson();
    } else if (teachStep == Lesson::Firing && !bird0->firing) {
        teachStep = Lesson::Finale;
        openTip("精彩旅程现在开启");
    }
}

void GameScene::advanceButtonLessons() {
    const auto open = [this](const char* text, Vec2 button) {
        openTip(text);
        rightButton->setEnabled(true);
        pointAt(button);
    };
    // The test before the increment stops the left count at its mark. The right lesson counts on
    // from there: its tip opens at -2, which is 118 counted frames after -120.
    if (buttonLesson == ButtonLesson::Left && teachTimer < kLeftButtonTip && ++teachTimer == kLeftButtonTip)
        open("点击按钮控制赛艇向左边移动", {80, 50});
    if (buttonLesson == ButtonLesson::Right && teachTimer < kRowDue && ++teachTimer == kRightButtonTip)
        open("点击按钮控制赛艇向右边移动", {500, 50});
}

void GameScene::openDashLesson() {
    teachStep = Lesson::Dash;
    // A negative stock is raised to 0 first, so that it does not swallow the dash earned here.
    daoju4Count = std::max(daoju4Count, 0);
    earn(daoju4Count, 1);
    showDashStock();
    openTip("使用技能");
    pointAt({500, 400});
    placeLessonObstacles(fullRows(22), kFarRowY);
}

void GameScene::openWeaponLesson() {
    teachStep = Lesson::WeaponTip;
    openTip("攻击敌人");
    pointAt({275, 35});
    // The bar cannot fill while the race is frozen, and the press has to fire.
    uiLayer->setEnergy(100);
    bird0->energyFull = true;
    weaponButton->setEnabled(true);
    uiLayer->weaponGlow->resume();
    placeLessonObstacles(fullRows(4), kFarRowY, true);
}

void GameScene::watchLessonActors() {
    if (teachStep == Lesson::Steering && teachTimer == kRowComing && anyBelow(dropArray, 700)) {
        teachTimer = kJumpTip;
        openTip("向上动跳过阻碍");
        pointAt(kSwipeStart);
        // Replaces the looping picture that pointAt() has just started: the hand climbs from y 480
        // to 600 in one second, then jumps back to kSwipeStart.
        tipHand->stopAllActions();
        tipHand->run(forever(sequence(moveBy(1, {0, 120}), place(kSwipeStart))));
    }
    // The last tip is still leaving the screen; the tests below wait for a later call so that a
    // new tip does not cut into it.
    if (uiLayer->isTipSliding())
        return;

    const auto explain = [this](bool inSight, const char* text) {
        if (inSight) {
            teachStep = after(teachStep);
            openTip(text);
        }
    };
    switch (teachStep) {
    case Lesson::CoinsComing: explain(anyBelow(moneyArray, 930 - mapSpeed), "发现宝藏啦"); break;
    case Lesson::GatesComing: explain(anyBelow(qiziArray, 850), "穿过旗帜获得加速"); break;
    case Lesson::CombosComing: explain(anyBelow(daojuArray, 920), "积分可以让你达到目标"); break;
    case Lesson::ObstaclesComing: explain(anyBelow(dropArray, 920), "躲避障碍物"); break;
    case Lesson::PotionsComing: explain(anyBelow(daojuArray, 930), "血量不足，快补充吧"); break;
    case Lesson::ShieldsComing: explain(anyBelow(daojuArray, 930), "试试无敌吧"); break;
    default: break;
    }
}

// A lesson that is still coming at the next call has had its things go by unexplained, or got none. It is
// laid out again.
void GameScene::layOutLesson() {
    switch (teachStep) {
    case Lesson::Steering:
        if (teachTimer == kRowDue || teachTimer == kRowComing) {
            teachTimer = kRowComing;
            placeLessonObstacles(fullRows(1), kFirstRowY);
        }
        break;
    case Lesson::GatesDue:
    case Lesson::GatesComing:
        teachStep = Lesson::GatesComing;
        for (int row = 0; row < 4; ++row)
            placeGate(1, kFirstRowY + kRowSpacing * row);
        break;
    case Lesson::CombosDue:
    case Lesson::CombosComing:
        teachStep = Lesson::CombosComing;
        for (int lane = 0; lane < kLaneCount; ++lane)
            placeItem(randomBelow(2) == 0 ? Daoju::Kind::ComboTwo : Daoju::Kind::ComboFive, lane, kFirstRowY);
        break;
    case Lesson::ObstaclesDue:
    case Lesson::ObstaclesComing:
        teachStep = Lesson::ObstaclesComing;
        placeLessonObstacles({".x.x.", "x.x.x", ".x.x.", ".x.x."}, kFirstRowY);
        break;
    case Lesson::Rival:
    case Lesson::PotionsComing: layOutRivalLesson(); break;
    case Lesson::ShieldsDue:
    case Lesson::ShieldsComing:
        teachStep = Lesson::ShieldsComing;
        placeItemRow(Daoju::Kind::Shield);
        placeLessonObstacles(fullRows(5), kFarRowY);
        break;
    default: break;
    }
}

void GameScene::layOutCoinLesson() {
    // kCoinsDue is set by lessonOnSwipe(), so the coins do not come before the jump tip has been
    // answered.
    const bool due = teachStep == Lesson::Steering && teachTimer == kCoinsDue;
    if (!due && teachStep != Lesson::CoinsComing)
        return;
    teachTimer = kCoinsSent;
    teachStep = Lesson::CoinsComing;
    gateMark = score;
    forEachCell(fullRows(kCoinRows), [this](int row, int lane, char) { placeCoin(lane, row); });
}

// Works by the state of rivalLesson: NotSent puts a rival in the middle lane and opens the tip,
// Tip and Coming add nothing, and Gone sends the potions. With isLow50 the draw in isSpared() can
// put the rival off until a later call.
void GameScene::layOutRivalLesson() {
    if (rivalLesson == RivalLesson::Gone) {
        teachStep = Lesson::PotionsComing;
        placeItemRow(Daoju::Kind::Potion);
    } else if (rivalLesson == RivalLesson::NotSent && !isSpared()) {
        placeRival(Platform::Kind::Oncoming, kMiddleLane);
        rivalLesson = RivalLesson::Tip;
        openTip("躲避敌人");
    }
}

void GameScene::placeLessonObstacles(const PatternGrid& grid, int firstY, bool rocksOnly) {
    bool cutShort = false;
    forEachCell(grid, [&](int row, int lane, char) {
        // After the first spared obstacle the rest of the grid is dropped, as in
        // placePatternObstacles(). fullRows(22) asks for 22 rows of 5, or 110 obstacles, and
        // without isLow50 none of them is held back.
        cutShort = cutShort || isSpared();
        if (cutShort)
            return;
        placeObstacle(rocksOnly ? DropGood::Kind::Rock : mineOrRock(), lane, firstY + kRowSpacing * row);
        uiLayer->restartSign(RaceHud::Sign::Watch, 460);
    });
}

void GameScene::placeItemRow(Daoju::Kind kind) {
    for (int lane = 0; lane < kLaneCount; ++lane)
        placeItem(kind, lane, kFirstRowY);
}

void GameScene::finishTutorial() {
    teacheIsOver = 1;
    Shop::saveToRMS_isBuy(0);
    // Leaving Finale keeps the next touch from finishing the tutorial again.
    teachStep = Lesson::PotionsComing;
    gateMark = score;
    placeItemRow(Daoju::Kind::Potion);
    closeTip({540, 480});
    pauseMenu->setEnabled(true);
}

void GameScene::lessonOnLaneStep() {
    // Tilting counts as learnt when the boat is off the middle lane and no tip is sliding.
    // tiltDone makes this happen once.
    if (teachStep != Lesson::Steering || tiltDone || uiLayer->isTipSliding() || bird0->lane == kMiddleLane)
        return;
    tiltDone = true;
    buttonLesson = ButtonLesson::Left;
    gateMark = score;
    uiLayer->slideTipOut();
}

bool GameScene::lessonOnLeftButton() {
    if (teachTimer != kLeftButtonTip && teachTimer < kRowDue)
        return false;
    buttonLesson = ButtonLesson::Right;
    closeTip();
    return true;
}

bool GameScene::lessonOnRightButton() {
    if (teachTimer != kRightButtonTip && teachTimer < kRowDue)
        return false;
    // Lets the next layOutLesson() send the row that has to be jumped.
    teachTimer = kRowDue;
    closeTip({640, 500});
    return true;
}

bool GameScene::lessonOnSwipe() {
    if (teachTimer != kJumpTip)
        return false;
    // A jump begun while the tip slid in waits, frozen, for the swipe that closes the lesson.
    if (!uiLayer->isTipSliding()) {
        teachTimer = kCoinsDue;
        coinMark = gateMark = score;
        closeTip();
    }
    return true;
}

bool GameScene::lessonOnDashButton() {
    if (m_phase != Phase::Lesson)
        return true;
    // Any other lesson keeps its tip and waits for its own answer.
    if (teachStep != Lesson::Dash)
        return false;
    // teachStep stays at Dash. advanceLessons() takes a boat with no boost pending or active for
    // the end of the dash, so the boost has to be requested before its next call.
    closeTip();
    return true;
}

bool GameScene::lessonOnWeaponButton() {
    if (teachStep != Lesson::WeaponTip)
        return false;
    // advanceLessons() opens the finale as soon as it finds the boat not firing, so the guns have
    // to be on before its next call.
    teachStep = Lesson::Firing;
    closeTip();
    return true;
}

void GameScene::lessonOnTouch() {
    if (teachStep == Lesson::Finale) {
        finishTutorial();
        return;
    }
    if (uiLayer->isTipSliding())
        return;

    if (isClosedByTouch(teachStep))
        teachStep = after(teachStep);
    else if (teachStep == Lesson::Rival && rivalLesson == RivalLesson::Tip)
        rivalLesson = RivalLesson::Coming;
    else
        return;
    gateMark = score;
    closeTip();
}

void GameScene::openTip(const char* text) {
    callPause();
    uiLayer->showTip(text);
}

void GameScene::closeTip(Vec2 destination) {
    tipHand->setVisible(false);
    callPlay();
    uiLayer->slideTipOut(destination);
}

void GameScene::pointAt(Vec2 point) {
    tipHand->stopAllActions();
    tipHand->run(forever(animation("shou")));
    tipHand->setPosition(point);
    tipHand->setVisible(true);
}
