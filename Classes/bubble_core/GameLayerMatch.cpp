/*
 * Works out what a landed shot removes and what it earns. setSameBubble fills m_vecSameBubble,
 * getVacantBubble fills m_vecVacantBubble, and the combo and praise banners read those lists.
 * createFallSpriteAnimal must come last, since it empties both lists and hands their cells to
 * queued actions. Points come later, when a falling body reaches the baskets and calcSpriteScore
 * runs.
 */
#include "GameLayer.h"

#include "BubbleSprite.h"
#include "Engine.h"
#include "GameProgress.h"
#include "Number.h"

using namespace engine;

namespace {

constexpr size_t kSmallestGroup = 3;
constexpr Vec2 kComboSpread(0, 25); ///< The count stands this far above the snap, and its word as far below.
constexpr Vec2 kGoldGoal(20, 20);

struct Praise {
    size_t leastCells;
    const char* frame;
};

// Ordered from the largest count down, because the first entry that fits wins: 8 cells miss
// "perfect.png" and get "great.png".
constexpr Praise kPraises[] = {{10, "perfect.png"}, {7, "great.png"}, {4, "good.png"}};

} // namespace

Label* GameLayer::digitLabel(const std::string& text) {
    return AtlasLabel::create(text, "fonts/digital.png", {50, 58}, '-');
}

// A group of one or two is emptied but still passed on, so m_vecSameBubble ends up empty and
// collisionExtraAtion sees a miss.
void GameLayer::setSameBubble(int animal, Cell cell) {
    auto group = m_arrGrid.group(cell, animal);
    if (group.size() < kSmallestGroup)
        group.clear();
    removeGroup(std::move(group));
}

// The grid flags go at once, so that cutOff sees the gap, while sprites and bodies stay until
// createFallSpriteAnimal's actions run. The list keeps the old flags, which those actions need to
// choose an effect.
void GameLayer::removeGroup(std::vector<tagBubble> cells) {
    m_vecSameBubble = std::move(cells);
    for (const Cell cell : m_vecSameBubble)
        m_arrGrid[cell].flags.clear();
}

// Counts matches in a row. The first gives 1 and shows nothing, the second shows 2, and a shot
// without a match sets the count back to 0.
void GameLayer::collisionExtraAtion(Cell cell) {
    m_dCombo = m_vecSameBubble.empty() ? 0 : m_dCombo + 1;
    if (m_dCombo < 2)
        return;

    const Vec2 center = calcCircleCenter(cell);
    m_pComboLabel->setText(std::to_string(m_dCombo));
    m_pComboLabel->setPosition(center + kComboSpread);
    // The label is reused, so an earlier spring has to stop before its end callback can blank the
    // new count.
    m_pComboLabel->stopAllActions();
    spring(m_pComboLabel, 0.5f, &GameLayer::extraAtionFinishRemoveLabel);
    spring(addBanner("combo.png", kComboTag, center - kComboSpread), 0.5f,
           &GameLayer::extraAtionFinishRemoveCombo);
}

void GameLayer::extraAtionFinishRemoveLabel() {
    m_pComboLabel->setText("");
}

void GameLayer::getVacantBubble() {
    m_vecVacantBubble = m_arrGrid.cutOff(m_dMaxCol);
    // Generic because the lists hold different record types. Erasing the record as it pays out
    // keeps a trap from giving its gold twice.
    const auto cashIn = [this](auto& records) {
        for (const Cell cell : m_vecVacantBubble) {
            if (eraseRecord(records, cell))
                playGoldAction(calcCircleCenter(cell));
        }
    };
    cashIn(m_vecBomb);
    cashIn(m_vecSwirl);
    cashIn(m_vecComWeb);
    cashIn(m_vecFrozen);
}

void GameLayer::playGoldAction(Vec2 point) {
    addChildAt(Sprite::fromFrame("gold.png"), point, kBoardZ)
        ->run(sequence(moveTo(1, kGoldGoal), removeSelf()));
}

// Counts matched and cut-off cells together; fewer than 4 bring no banner.
void GameLayer::playEliminateAchievementAction() {
    for (const Praise& praise : kPraises) {
        if (m_vecSameBubble.size() + m_vecVacantBubble.size() >= praise.leastCells)
            return spring(addBanner(praise.frame, kPraiseTag), 0.5f,
                          &GameLayer::eliminateAchievementActionFinishedCallBack);
    }
}

void GameLayer::createFallSpriteAnimal() {
    for (auto* list : {&m_vecSameBubble, &m_vecVacantBubble}) {
        // The exchange leaves the member list empty for the next shot while the loop walks the old
        // contents. Each action captures its own copy of the cell, so it doesn't depend on the
        // list.
        for (const tagBubble& cell : std::exchange(*list, {})) {
            // A prop, a spider or a blast may take the same cell before this step runs.
            run(call(this, [this, cell, node = Ref(m_arrSprite[cell])] {
                if (!node || node != m_arrSprite[cell])
                    return;
                callBackRemoveBubble(cell);
                callBackCreateParticleAndbody(cell);
            }));
        }
    }
}

void GameLayer::callBackRemoveBubble(const tagBubble& cell) {
    // This clears the flags in the grid, so the cover below is read from the copy passed in.
    removeCell(cell);
    if (cell.cover() == kShell)
        playEffect(ParticleType::BubbleBurst, cell);
    else if (cell.cover() == kCrackedIce)
        playEffect(ParticleType::IceBreak, cell);
}

void GameLayer::calcSpriteScore(Vec2 landing) {
    const int points = basketPoints(landing.x, m_dCombo);
    m_dScore += points;
    if (points != 0)
        playScoreAction(landing, points);
    m_pProgress->setProgress(m_dScore, points);
}

void GameLayer::playScoreAction(Vec2 point, int points) {
    Number* figure = Number::create("source/g", points, NUMBER_ALIGNMENT::Left, 0.1f);
    addChildAt(figure, point, kFrontZ); // The prop buttons stand right on the baskets and would hide it.
    figure->setScale(0.5f);
    figure->run(sequence(together(fadeOut(1), moveTo(1, point + Vec2(0, 100)), scaleTo(1, 1)), removeSelf()));
}
