/*
 * Decides what the boat collects and which gates it passes, and hands out the rewards. step calls
 * moneyLogic, daojuLogic and qiziLogic before the river moves, so they judge the positions left by
 * the previous frame. Combo items and passed gates both go through raiseCombo, which also awards
 * the points. mingci is the real combo, and shownCombo follows it on the display.
 */
#include "GameScene.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "MainMenuScene.h"
#include "RaceEffects.h"
#include "iTools.h"

#include <ranges>

using namespace engine;

namespace {

constexpr int kTopCombo = 20;
constexpr int kGemWorth = 2;
constexpr int kBrickWorth = 20;
constexpr float kDriftSpeed = 3;

constexpr int kShieldItemFrames = 260;
constexpr int kLessonShieldFrames = 400;
constexpr int kSpeedItemFrames = 180;

/// A gate is missed once the boat is this far beyond the foot of its posts.
constexpr float kGateMissedAt = 70;
constexpr int kGateBoostFrames = 500;
constexpr int kGatesPerShield = 3;
constexpr int kGateShieldFrames = 240;

int doubledByItem(int amount) {
    return GameScene::isDouble ? 2 * amount : amount;
}

} // namespace

void GameScene::moneyLogic() {
    removeActorsBelow(moneyArray, -50);
    const Rect boat = bird0->getRect();
    for (Money* piece : moneyArray) {
        // In the bonus phase the lane does not matter and the overlap alone decides.
        if ((bonusPhase || piece->lane == bird0->lane) && piece->getRect().intersects(boat)) {
            collect(*piece);
            piece->setVisible(false);
        }
    }
    grantAchievements(Feat::Coins, levelMoney);
    grantAchievements(Feat::DaysPlayed, MainMenuScene::gameDay);
}

void GameScene::collect(const Money& piece) {
    iTools::playEffect("Sound/Gold.ogg");
    // In the bonus phase everything but a coin adds 2 to baoshi, or 4 when doubled. Outside it a
    // purple gem pays nothing, and the other kinds pay one coin, or two when doubled.
    if (bonusPhase && piece.kind() != Money::Kind::Coin)
        earn(baoshi, doubledByItem(kGemWorth));
    else if (piece.kind() != Money::Kind::PurpleGem)
        earnCoins(doubledByItem(1));
    iTools::playEffect("Sound/Gold.ogg");
    bird0->showCoinPickup();
}

void GameScene::moneyIsflayAway() {
    for (Money* piece : moneyArray) {
        // Once within reach a piece stays drawn, even after it has left the rectangle.
        piece->drawn = piece->drawn || bird0->getMoneyRect().contains(piece->position());
        if (!piece->drawn)
            continue;
        // It keeps to its line through the boat. The speed counts sideways, unless that line is upright.
        const Vec2 away = piece->position() - bird0->position();
        // An offset of (30, 40) is scaled by 3 / 30 and moves the piece by (3, 4); an upright (0,
        // 40) moves it by (0, 3). A piece exactly on the boat has a span of 0 and is left alone,
        // which avoids a division by zero.
        if (const float span = std::abs(away.x != 0 ? away.x : away.y); span > 0)
            piece->setPosition(piece->position() + away * (kDriftSpeed / span));
    }
}

void GameScene::daojuLogic() {
    for (Daoju* item : daojuArray | std::views::reverse) {
        // A jumping boat passes over items. They stay collectable, so one can still be picked up
        // on landing if the two overlap then.
        if (!item->collectable || item->lane != bird0->lane || bird0->jumping ||
            !item->getRect().intersects(bird0->getRect()))
            continue;
        iTools::playEffect("Sound/daoju.ogg");
        use(item->kind());
        // The item still overlaps the boat while it fades, and would be used again in each frame
        // without this.
        item->collectable = false;
        item->run(fadeOut(0.5f));
        bird0->showItemPickup();
    }
    removeActorsBelow(daojuArray, -50);
}

void GameScene::use(Daoju::Kind kind) {
    switch (kind) {
    case Daoju::Kind::Shield:
        // With the jump card, shield and speed items are used up without effect.
        if (!isJumpCard)
            bird0->startShield(inTutorial() ? kLessonShieldFrames : kShieldItemFrames);
        break;
    case Daoju::Kind::Speed:
        if (!isJumpCard)
            bird0->startBoost(kSpeedItemFrames);
        break;
    case Daoju::Kind::ComboTwo: raiseCombo(2); break;
    case Daoju::Kind::ComboFive: raiseCombo(5); break;
    case Daoju::Kind::Potion: bird0->startRegeneration(); break;
    case Daoju::Kind::WeaponCharge: energyRush = true; break;
    case Daoju::Kind::GoldBrick: earnCoins(doubledByItem(kBrickWorth)); break;
    }
}

void GameScene::raiseCombo(int steps, int times) {
    // A combo of 19 raised by a doubled 2 would be 23 and is held at 20.
    mingci = std::min(mingci + (isComboDouble ? 2 * steps : steps), kTopCombo);
    // Uses the combo after the raise. At 5 this gives 50 points, or 55 with isScore10, or 105 with
    // isScore10 and times at 2.
    earn(fenshu, mingci * (10 * times + (isScore10 ? 1 : 0)));
    grantAchievements(Feat::Combo, mingci);
    grantAchievements(Feat::Points, fenshu);
}

void GameScene::qiziLogic() {
    if (uiLayer->isComboFull()) {
        ++fullComboFrames;
        earn(comboDistance, static_cast<int>(mapSpeed));
        grantAchievements(Feat::ComboDistance, comboDistance);
    } else {
        comboDistance = 0;
    }

    for (Qizi* post : qiziArray | std::views::reverse) {
        // A gate is judged through its leading post only, and passed makes sure that it is judged
        // once.
        if (!post->isVisible() || !post->isLeader || post->passed)
            continue;
        // Has to be asked before the test for a miss, because a gate crossed at high speed can
        // already be beyond that limit.
        if (isPassing(*post)) {
            post->passed = true;
            passGate(*post);
        } else if (bird0->y() > post->y() + kGateMissedAt) {
            post->passed = true;
            missGate();
        }
    }
    removeActorsBelow(qiziArray, -240);
}

bool GameScene::isPassing(const Qizi& gate) const {
    if (!gate.spans(bird0->lane))
        return false;
    const Rect passage = gate.getRect();
    // Beyond the limit, the boat's height less mapSpeed tells where it stood relative to the gate
    // one frame ago. With the boat at 240 and a mapSpeed of 160 that is 80, so a passage that
    // begins at 100 was crossed in between and counts.
    if (bird0->y() <= gate.y() + kGateMissedAt)
        return passage.contains(bird0->position());
    // At the highest speeds a gate goes by between two frames.
    return bird0->y() - mapSpeed < passage.y;
}

void GameScene::passGate(const Qizi& gate) {
    gate.flower->run(animation("kaihua"));
    gate.partner->flower->run(animation("kaihua"));
    comboPopup->setPosition(bird0->position() + Vec2(0, 100));
    comboPopup->run(together(moveBy(1.3f, {50, 300}), glimpse(0.3f)));
    // Draws from the sign values 0 to 3, so reordering RaceHud::Sign changes which signs can
    // appear here.
    uiLayer->flashSign(static_cast<RaceHud::Sign>(randomBelow(4)), 550);
    iTools::playEffect("Sound/stone.ogg");

    raiseCombo(1, gate.gateType == Qizi::GateType::Single ? 2 : 1);
    // Counts 1, 2, 0, so every third gate in a row offers a shield. The count starts over even if
    // a shield is already up and none is given.
    gateStreak = (gateStreak + 1) % kGatesPerShield;
    if (gateStreak == 0 && !bird0->shielded)
        bird0->raiseShield(kGateShieldFrames);
    if (!isJumpCard)
        bird0->startSmallBoost(kGateBoostFrames);
}

void GameScene::missGate() {
    // shownCombo has to be reset as well, because updateCounters only ever counts it upwards.
    mingci = shownCombo = gateStreak = 0;
    mingciLabel->setText("0");
    uiLayer->comboRing->run(progressTo(0.5f, 0));
    uiLayer->restartSign(RaceHud::Sign::OhNo, 350);
    // A miss ends a small boost, the kind that gates give, and leaves other boosts running.
    if (bird0->boostSmall)
        bird0->cutBoost();
}
