/*
 * Handles spiders, ice and swirls around a landed shot. The detect functions read m_arrAround, the
 * neighbours copied before the shot joined the grid, and mark records, and the effect functions
 * act on those marks. frozenDetect has to run before the match and frozenAfterSameDetect after it.
 * Swirls work on the next shot instead: swirlDetect notes which are full, and pullShot draws the
 * flying ball towards an opening.
 */
#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"

using namespace engine;

namespace {
constexpr float kMealSeconds = 3;
constexpr int kPullReach = 10000;
constexpr float kPullGrowth = 100; ///< Newtons a frame.
} // namespace

void GameLayer::cobWebDetect() {
    for (const tagBubble& cell : m_arrAround) {
        if (tagCobWeb* web = recordAt(m_vecComWeb, cell); web && cell.kind() == kCobweb)
            web->active = true;
    }
    // Called even when no web was touched, so a spider left waiting by an earlier shot gets its
    // turn.
    cobWebEffect();
}

// Starts at most one spider per call. Others that are active keep their mark until a later call.
void GameLayer::cobWebEffect() {
    for (tagCobWeb& web : m_vecComWeb) {
        const auto prey = m_arrGrid.occupiedNeighbours(web, m_dMaxCol);
        if (!web.active || web.playing || prey.empty())
            continue;

        web.playing = true;
        BubbleSprite& node = *m_arrSprite[web];
        addChild(&node, kBoardZ); // Adding it anew brings the spider in front of the other cells.
        node.playSpiderAnimal(calcCircleCenter(prey.front()));
        // The action captures cells, not the record, because m_vecComWeb may change during the
        // three seconds.
        node.run(sequence(delay(kMealSeconds), call(this, [this, target = prey.front(), home = Cell(web)] {
                              cobWebEffectCallBack1(target);
                              cobWebEffectCallBack2(home);
                          })));
        return;
    }
}

void GameLayer::cobWebEffectCallBack1(Cell target) {
    removeCell(target);
    // Taking the prey can leave other cells without support, so these must fall too.
    getVacantBubble();
    createFallSpriteAnimal();
}

void GameLayer::cobWebEffectCallBack2(Cell web) {
    m_arrSprite[web]->removeAnimalAciton();
    // Looked up again, since the meal may have cut off the web itself and getVacantBubble then
    // erased its record.
    if (tagCobWeb* record = recordAt(m_vecComWeb, web))
        record->active = record->playing = false;
}

void GameLayer::frozenDetect() {
    for (tagBubble& found : m_arrAround) {
        tagBubble& cell = m_arrGrid[found];
        if (tagFrozen* ball = recordAt(m_vecFrozen, cell); ball && found.cover() == kFrozenBall) {
            ball->active = true;
        } else if (cell.cover() == kIce && cell.locked) {
            // The crack is written to the grid and to the copy in m_arrAround, where
            // frozenAfterSameDetect looks for it. The cell stays locked until then, so it is still
            // locked during this shot's match.
            cell.flags.back() = found.flags.back() = kCrackedIce;
            m_arrSprite[cell]->addRupture();
        }
    }
    frozenEffect();
}

void GameLayer::frozenEffect() {
    for (tagFrozen& ball : m_vecFrozen) {
        // An inactive ball is skipped before the exchange; an active one becomes Spent and freezes
        // its neighbours just once.
        if (!ball.active || std::exchange(ball.state, tagFrozen::State::Spent) == tagFrozen::State::Spent)
            continue;
        for (const Cell cell : m_arrGrid.occupiedNeighbours(ball, m_dMaxCol)) {
            // A cell that was already locked keeps its cover. Otherwise ice replaces the last
            // flag, so {animal, kShell} becomes {animal, kIce}.
            if (std::exchange(m_arrGrid[cell].locked, true))
                continue;
            m_arrGrid[cell].flags.back() = kIce;
            m_arrSprite[cell]->addFreeze();
        }
    }
}

void GameLayer::frozenAfterSameDetect() {
    for (const tagBubble& found : m_arrAround) {
        if (found.cover() == kCrackedIce)
            m_arrGrid[found].locked = false;
    }
}

void GameLayer::swirlDetect() {
    for (tagSwirl& swirl : m_vecSwirl)
        swirl.full = m_arrGrid.freeNeighbours(swirl, m_dMaxCol).empty();
}

bool GameLayer::judgeExistNoFullSwirlInCurScreen() const {
    return std::ranges::any_of(m_vecSwirl, [this](const tagSwirl& swirl) {
        const float y = calcCircleCenter(swirl).y;
        return !swirl.full && y > kLosingLine && y < kScreenTop;
    });
}

void GameLayer::getActtractedPosition() {
    std::vector<Cell> openings;
    for (const tagSwirl& swirl : m_vecSwirl) {
        if (!swirl.full)
            std::ranges::copy(m_arrGrid.freeNeighbours(swirl, m_dMaxCol), std::back_inserter(openings));
    }
    // With no opening in reach, m_ptAttract stays unset and pullShot does nothing.
    if (const auto opening = nearest(openings, kLauncher, kPullReach))
        m_ptAttract = calcCircleCenter(*opening);
}

void GameLayer::pullShot() {
    if (!m_ptAttract || !judgeExistNoFullSwirlInCurScreen())
        return;
    const b2Vec2 target = toMetres(*m_ptAttract);
    b2Vec2 towards = target - m_pShootBody->GetPosition();
    towards.Normalize();
    // The first pull of a flight is 4100 and the next 4200. The force acts along the line through
    // the ball's centre, so it adds no spin.
    m_fAttractForce += kPullGrowth;
    m_pShootBody->ApplyForce(m_fAttractForce * towards, target, true);
}
