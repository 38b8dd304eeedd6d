#include "GameLayer.h"

#include "Engine.h"
#include "UserData.h"

using namespace engine;

namespace {

constexpr float kButtonY = 42;
constexpr Color kLackingColor{100, 100, 100};
constexpr float kSpeedPropSeconds = 5;
constexpr float kRecoverySpeed = 0.4f;
constexpr float kEliminateRest = 2;
constexpr float kEliminateReach = 700; ///< It takes the rows up to the first occupied one above this height.

} // namespace

void GameLayer::addPropButtons(Node& menu) {
    const auto add = [&](const std::string& name, float x, const int& stock, void (GameLayer::*use)()) {
        MenuItem* item = MenuItem::fromFrames(name + "_normal.png", name + "_select.png", {this, use});
        m_propButtons.push_back({menu.addChildAt(item, {x, kButtonY}), &stock});
    };
    add("time_stands_still", 135, g_iProp_Sprite, &GameLayer::useTimeStands);
    add("recovery_force", 225, g_iProp_WSheet, &GameLayer::useRecoveryForce);
    add("ideas_eliminate", 315, g_iProp_YSheet, &GameLayer::useIdeasEliminate);
    add("sight_line", 405, g_iProp_Ice, &GameLayer::useSightLine);
    schedule(&GameLayer::newUpdate, 1);
}

void GameLayer::newUpdate() {
    for (const auto& [item, stock] : m_propButtons) {
        item->setEnabled(*stock != 0);
        item->setColor(*stock != 0 ? kWhite : kLackingColor);
    }
}

bool GameLayer::spend(int& stock) const {
    if (stock <= 0 || hasEnded())
        return false;
    --stock;
    return true;
}

void GameLayer::useTimeStands() {
    if (spend(g_iProp_Sprite))
        startSpeedProp(m_bTimeStands, 0, &GameLayer::useTimeStandsCallBack);
}

void GameLayer::useRecoveryForce() {
    if (spend(g_iProp_WSheet))
        startSpeedProp(m_bRecoveryForce, kRecoverySpeed, &GameLayer::useRecoveryForceCallBack);
}

void GameLayer::startSpeedProp(bool& running, float speed, void (GameLayer::*end)()) {
    if (running)
        return;
    if (!m_bTimeStands && !m_bRecoveryForce)
        m_fSavedSpeed = m_fBoardSpeed;
    running = true;
    m_fBoardSpeed = speed;
    scheduleOnce(end, kSpeedPropSeconds);
}

void GameLayer::endSpeedProp(bool& running) {
    running = false;
    if (!m_bTimeStands && !m_bRecoveryForce)
        m_fBoardSpeed = m_fSavedSpeed;
}

void GameLayer::useIdeasEliminate() {
    if (!spend(g_iProp_YSheet) || std::exchange(m_bIdeasEliminate, true))
        return;
    calcMostSameSpriteInCurScreen();
    scheduleOnce(&GameLayer::useIdeasEliminateCallBack, kEliminateRest);
}

void GameLayer::useSightLine() {
    if (spend(g_iProp_Ice))
        logLine("useSightLine");
}

void GameLayer::calcMostSameSpriteInCurScreen() {
    int lastRow = 0;
    for (const Cell cell : m_arrGrid.occupied(0, m_dMaxCol)) {
        lastRow = cell.row;
        if (calcCircleCenter(cell).y > kEliminateReach)
            break;
    }

    auto cells = m_arrGrid.occupied(0, lastRow);
    std::array<int, kAnimals> counts{};
    for (const tagBubble& cell : cells) {
        if (isAnimal(cell.kind()))
            ++counts[cell.kind()];
    }
    const auto commonest = std::ranges::max_element(counts) - counts.begin();
    std::erase_if(cells, [&](const tagBubble& cell) { return cell.kind() != commonest; });

    removeGroup(std::move(cells));
    getVacantBubble();
    playEliminateAchievementAction();
    createFallSpriteAnimal();
}
