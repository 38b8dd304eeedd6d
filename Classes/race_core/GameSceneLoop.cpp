/*
 * Advances the race by one frame. step first settles pickups, hits and speed, then scrolls the
 * river, spawns what has fallen due, and finally places the boat and updates the HUD. The speed
 * becomes a distance per frame, and mapPos scales that into mapSpeed, by which everything adrift
 * on the river moves. mapSpeed also feeds score, the running distance against which the spawn
 * marks are measured.
 */
#include "GameScene.h"

#include "Engine.h"
#include "RaceEffects.h"

using namespace engine;

namespace {

constexpr float kFramesPerSecond = 60;

/// The river moves this much faster than the boat.
constexpr double kScrollFactor = 1.6;

/// A boost loses speed over its last frames.
constexpr int kBoostRunOut = 80;

constexpr float kCruisingHeight = kScreenHeight * 0.25f;
constexpr float kRushingHeight = kCruisingHeight + 75;

// The distances between spawns.
constexpr int kCoinSpacing = 2 * kScreenHeight;
constexpr int kBonusCoinSpacing = kScreenHeight - 150;
constexpr int kPatternSpacing = 3 * kScreenHeight;
constexpr int kLessonSpacing = 4 * kScreenHeight;
constexpr int kScenerySpacing = kScreenHeight - 100;
constexpr int kRivalSpacing = 6 * kScreenHeight;

template <class T>
void moveDown(const Actors<T>& actors, float distance) {
    for (T* actor : actors)
        actor->setY(actor->y() - distance);
}

} // namespace

void GameScene::step() {
    dashButton->setEnabled(daoju4Count > 0);
    if (inTutorial())
        advanceLessons();
    // A request that is cleared as it is read, so the pause layer opens once for each request.
    if (std::exchange(isPause, false))
        showPauseLayer();
    if (isStop)
        return;
    gameState = m_phase == Phase::Paused ? GameState::Paused : GameState::Racing;

    bird0->bulletLogic();
    moneyLogic();
    daojuLogic();
    dropLogic();
    crowLogic();
    qiziLogic();
    updateSpeed();
    // Comes after updateSpeed, so the speed lost in a collision goes straight into this frame's
    // distance.
    platformLogic();

    const bool climbing = updateBoatHeight();
    const float distance = carSpeed / kFramesPerSecond;
    scrollRiver(distance);
    spawnByDistance(climbing);
    boatY += distance;
    advanceStage();

    placeBoat();
    fillEnergy();
    checkBanner();
    updateCounters();
}

void GameScene::updateSpeed() {
    // The result is never below carSpeedMax. With a limit of 600, a speed of 605 goes to 600 and
    // not 595, and a speed already below the limit is lifted to it.
    const auto slowBy = [](float loss) { carSpeed = std::max(carSpeed - loss, carSpeedMax); };
    if (!bird0->boostActive) {
        if (carSpeed < carSpeedMax)
            carSpeed += 2.5f;
        else
            slowBy(isJumpCard ? 20 : 10);
        return;
    }

    // With carSpeedMax at 300 the ceiling is 600, or 1200 during the high frames, or 4500 during
    // them with the jump card. When the high frames run out, the min below brings the speed down
    // to the lower ceiling at once.
    maxCarSpeed = carSpeedMax * 2;
    if (boostHighFrames > 0) {
        --boostHighFrames;
        maxCarSpeed = carSpeedMax * (isJumpCard ? 15.0f : 4.0f);
    }
    if (bird0->boostFrames > kBoostRunOut)
        carSpeed = std::min(carSpeed + (isJumpCard ? 100.0f : 10.0f), maxCarSpeed);
    else
        slowBy(10);
}

// Returns whether the boat is still on its way up, judged before boatY is capped. step adds the
// frame's distance to boatY afterwards, so a moving boat at its height is above the target again
// in the next frame and counts as not climbing. After a rush the target sinks by 5 a frame, so the
// 75 units take 15 frames.
bool GameScene::updateBoatHeight() {
    if (bird0->boostActive)
        boatTargetY = boostHighFrames > 0 ? kRushingHeight : kCruisingHeight;
    else
        boatTargetY = std::max(boatTargetY - 5, kCruisingHeight);

    const bool climbing = boatY <= boatTargetY;
    boatY = std::min(boatY, boatTargetY);
    return climbing;
}

void GameScene::scrollRiver(float distance) {
    // Has to come first, because it sets the mapSpeed that the calls below use.
    mapPos(distance);
    moneyPos(mapSpeed);
    daojuPos(mapSpeed);
    dropPos(mapSpeed);
    crowPos(mapSpeed);
    qiziPos(mapSpeed);
    Hero::bulletPos();
    platformPos();
    // Only the whole part counts: a mapSpeed of 16.9 adds 16.
    earn(score, static_cast<int>(mapSpeed));

    if (inTutorial())
        watchLessonActors();
}

void GameScene::mapPos(float distance) {
    // A speed of 600 gives a distance of 10 and so a mapSpeed of 16.
    mapSpeed = static_cast<float>(distance * kScrollFactor);
    scrollWater(mapSpeed);
}

void GameScene::moneyPos(float distance) {
    moveDown(moneyArray, distance);
}

void GameScene::daojuPos(float distance) {
    moveDown(daojuArray, distance);
}

void GameScene::dropPos(float distance) {
    for (DropGood* obstacle : dropArray) {
        // A rock that has met the boat fades where it is, or flies off.
        if (!obstacle->hitBoat || obstacle->kind() != DropGood::Kind::Rock)
            obstacle->setY(obstacle->y() - distance);
    }
}

void GameScene::crowPos(float distance) {
    moveDown(crowArray, distance);
}

void GameScene::qiziPos(float distance) {
    moveDown(qiziArray, distance);
}

void GameScene::spawnByDistance(bool climbing) {
    const auto hasRun = [](int& mark, int distance) {
        if (score - mark < distance)
            return false;
        // The mark takes the current score, so any distance beyond the spacing is not carried over
        // to the next spawn.
        mark = score;
        return true;
    };

    // The marks stand still during a climb, so whatever fell due meanwhile spawns in the first
    // frame after it.
    if (!climbing) {
        if (hasRun(coinMark, bonusPhase ? kBonusCoinSpacing : kCoinSpacing))
            createMoney();
        if (hasRun(gateMark, (inTutorial() ? kLessonSpacing : kPatternSpacing) + 1))
            updateQi();
        if (hasRun(bankMark, kScenerySpacing + 1))
            updateCrow();
    }
    if (hasRun(rivalMark, kRivalSpacing))
        intCar();
}

void GameScene::placeBoat() {
    // During a lane step the move action controls the position, and setting it here would pull the
    // boat back to its old lane.
    if (!bird0->laneMoving)
        bird0->setPosition({laneX(bird0->lane), boatY});

    const Vec2 half = bird0->size().center();
    const Vec2 topLeft = bird0->position() + Vec2(-half.x, half.y);
    jumpBoat->setPosition(topLeft + Vec2(46, -58));
    jumpSplash->setPosition(topLeft + Vec2(52, -190));
}

void GameScene::fillEnergy() {
    // Filling from 0 takes about 1000 frames, or about 20 during a rush.
    uiLayer->setEnergy(uiLayer->energy() + (energyRush ? 5.1f : 0.1f));
    if (uiLayer->energy() >= 100) {
        bird0->energyFull = true;
        energyRush = false;
    }
}

void GameScene::updateCounters() {
    if (shownCoins < levelMoney)
        uiLayer->coinLabel->setText(std::to_string(++shownCoins));
    if (shownScore < fenshu) {
        // The min keeps an odd difference from carrying the display past the real score.
        shownScore = std::min(shownScore + 2, fenshu);
        uiLayer->scoreLabel->setText(std::to_string(shownScore));
    }
    // The exchange is reached only when there is a step to show, so comboAnimating is not set for
    // nothing. The counter climbs one number per animation, and the ring gains 5 for each, which
    // makes 100 at a combo of 20.
    if (shownCombo < mingci && !std::exchange(comboAnimating, true)) {
        mingciLabel->setText(formatted("X%d", ++shownCombo));
        mingciLabel->run(sequence(swell(0.2f), call(this, &GameScene::callClearQi)));
        uiLayer->comboRing->run(progressTo(0.2f, static_cast<float>(shownCombo * 5)));
    }
    uiLayer->comboGlow->setVisible(uiLayer->isComboFull());
}
