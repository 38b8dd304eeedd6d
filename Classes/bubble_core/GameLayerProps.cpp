/*
 * Runs the four prop buttons, whose stocks are global counters. A tap goes through spend, which
 * takes one from the stock, and then starts the effect. The two speed props share m_fBoardSpeed
 * and one saved speed, so startSpeedProp and endSpeedProp must be used as a pair. The eliminating
 * prop feeds the same removal steps as a landed shot.
 */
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

void showStock(MenuItem& button, int stock) {
    button.setEnabled(stock != 0);
    button.setColor(stock != 0 ? kWhite : kLackingColor);
}

} // namespace

void GameLayer::addPropButtons(Node& menu) {
    const auto add = [&](const std::string& name, float x, void (GameLayer::*use)()) {
        MenuItem* item = MenuItem::fromFrames(name + "_normal.png", name + "_select.png", {this, use});
        return menu.addChildAt(item, {x, kButtonY});
    };
    m_pTimeStandsItem = add("time_stands_still", 135, &GameLayer::useTimeStands);
    m_pRecoveryForceItem = add("recovery_force", 225, &GameLayer::useRecoveryForce);
    m_pIdeasEliminateItem = add("ideas_eliminate", 315, &GameLayer::useIdeasEliminate);
    m_pSightLineItem = add("sight_line", 405, &GameLayer::useSightLine);
    // The buttons are refreshed once a second, so a change in stock may show up slightly late.
    schedule(&GameLayer::newUpdate, 1);
}

bool GameLayer::isOnPropButton(Vec2 point) const {
    return std::ranges::any_of(
        std::array{m_pTimeStandsItem, m_pRecoveryForceItem, m_pIdeasEliminateItem, m_pSightLineItem},
        [&](const MenuItem* button) { return button->worldBox().contains(point); });
}

void GameLayer::newUpdate() {
    showStock(*m_pRecoveryForceItem, g_iProp_WSheet);
    showStock(*m_pIdeasEliminateItem, g_iProp_YSheet);
    showStock(*m_pSightLineItem, g_iProp_Ice);
    showStock(*m_pTimeStandsItem, g_iProp_Sprite);
}

// Takes one from the caller's counter by reference. With no stock left, or after the game has
// ended, it returns false and leaves the counter alone.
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
    // The speed is saved only when neither prop runs, or the second would save the first one's
    // speed. If time stops at second 0 and recovery starts at second 2, the speed goes from 0 to
    // 0.4, stays there at second 5 and returns to the saved value at second 7.
    if (!m_bTimeStands && !m_bRecoveryForce)
        m_fSavedSpeed = m_fBoardSpeed;
    running = true;
    m_fBoardSpeed = speed;
    scheduleOnce(end, kSpeedPropSeconds);
}

void GameLayer::endSpeedProp(bool& running) {
    // Cleared before the test, or the last prop to end would count itself as running and the saved
    // speed would not come back.
    running = false;
    if (!m_bTimeStands && !m_bRecoveryForce)
        m_fBoardSpeed = m_fSavedSpeed;
}

void GameLayer::useIdeasEliminate() {
    // spend is tested first, so a refused tap doesn't set m_bIdeasEliminate.
    if (!spend(g_iProp_YSheet) || std::exchange(m_bIdeasEliminate, true))
        return;
    calcMostSameSpriteInCurScreen();
    scheduleOnce(&GameLayer::useIdeasEliminateCallBack, kEliminateRest);
}

void GameLayer::useSightLine() {
    if (spend(g_iProp_Ice))
        logLine("useSightLine");
}

// Removes the commonest animal from the lower part of the board. The first loop finds the last row
// to include, and the cells are then fetched again so that this row is taken whole.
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
        // The kind serves as an index into counts, so kinds that aren't animals must be kept out.
        if (isAnimal(cell.kind()))
            ++counts[cell.kind()];
    }
    // max_element returns the first of equal maxima: counts of 4, 6 and 6 choose index 1.
    const auto commonest = std::ranges::max_element(counts) - counts.begin();
    std::erase_if(cells, [&](const tagBubble& cell) { return cell.kind() != commonest; });

    // Same order as after a shot, but without collisionExtraAtion, so the combo stays as it was.
    removeGroup(std::move(cells));
    getVacantBubble();
    playEliminateAchievementAction();
    createFallSpriteAnimal();
}
