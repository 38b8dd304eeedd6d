#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"
#include "GameProgress.h"
#include "ShakeAction.h"

using namespace engine;

namespace {

constexpr int kDamagePerPoisoning = 10;
constexpr float kPoisonTick = 5;
constexpr int kPoisonAction = 1;
constexpr Color kPoisonedShell{79, 215, 140};
constexpr Color kDamageColor{255, 0, 0};

constexpr int kFuse = 6; ///< Snaps, counting the one that lights it and the one that sets it off.
constexpr int kShakeAction = 2;
constexpr float kBlastPush = 50;
constexpr Color kScorched{128, 128, 128};

/// Throws a node that has left the board away from the blast, and removes it.
void blowAway(BubbleSprite& node, Vec2 away) {
    node.stopAllActions(); // A blasted cobweb must not finish its meal.
    node.removeBuf();
    node.setColor(kScorched);
    node.playElfBoom(false, 1);
    node.run(sequence(moveBy(0.2f, away * (kBlastPush / away.length())), delay(1), removeSelf()));
}

} // namespace

void GameLayer::poisonBallDetect() {
    for (const tagBubble& ball : m_arrAround) {
        if (ball.flags != std::vector<int>{kPoisonBall} || !recordAt(m_vecPoisonBall, ball))
            continue;
        for (const Cell cell : neighbours(ball)) {
            if (m_arrGrid[cell].flags.size() == 2)
                poison(cell);
        }
    }
}

void GameLayer::poison(Cell cell) {
    const tagPoisonTimer timer{cell, ++m_arrGrid[cell].poisonCount * kDamagePerPoisoning};
    BubbleSprite& node = *m_arrSprite[cell];
    node.stopActionByTag(kPoisonAction);
    node.run(forever(sequence(call(this, [this, timer] { poisionEffect(timer); }), delay(kPoisonTick))),
             kPoisonAction);
    node.playParticle(ParticleType::PoisonGas);
    node.playElfAnimation(BubbleSprite::Emotion::Sorrow, false, 1);
    node.tintOverlay(kPoisonedShell);
}

void GameLayer::poisionEffect(const tagPoisonTimer& timer) {
    if (hasEnded()) // The figure would show on top of the failure dialog.
        return;

    Label* figure = addChildAt(digitLabel(std::to_string(-timer.damage)), calcCircleCenter(timer), kHudZ);
    figure->setColor(kDamageColor);
    figure->setScale(0.4f);
    figure->run(sequence(scaleTo(1.5f, 0.3f)->eased(ease::backInOut), removeSelf()));

    if (m_dScore > 0)
        m_dScore -= timer.damage;
    m_pProgress->setProgress(m_dScore, -timer.damage);
}

void GameLayer::bombDetect() {
    for (const tagBubble& cell : m_arrAround) {
        tagBomb* bomb = recordAt(m_vecBomb, cell);
        if (cell.kind() != kBomb || !bomb || bomb->armed)
            continue;
        bomb->armed = true;
        bomb->countdown = kFuse;
        m_arrSprite[cell]->removeBuf();
        m_arrSprite[cell]->playBuffAnimation(false, 0);
    }

    // A blast erases the records of the bombs that it cuts off, so this walks a copy.
    for (const Cell cell : std::vector(m_vecBomb)) {
        tagBomb* bomb = recordAt(m_vecBomb, cell);
        if (bomb && bomb->armed && --bomb->countdown == 0) {
            eraseRecord(m_vecBomb, cell);
            bombEffect(cell);
        }
    }
}

void GameLayer::bombEffect(Cell bomb) {
    playEffect(ParticleType::ExplodingRing, bomb);
    if (removeCell(bomb)) {
        // A shake that began on top of another would take a jolted place for the board's own.
        stopActionByTag(kShakeAction);
        run(ShakeAction::create(0.5f, 10), kShakeAction);
    }
    for (const Cell cell : m_arrGrid.occupiedNeighbours(bomb, m_dMaxCol)) {
        // Adding it anew lets it fly in front of the cells that stay.
        blowAway(*addChild(takeCell(cell), kBoardZ), calcCircleCenter(cell) - calcCircleCenter(bomb));
    }
    getVacantBubble();
}
