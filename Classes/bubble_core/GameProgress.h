#pragma once

#include "Progress.h"
#include "ui/ProgressTimer.h"

#include <array>

/// The bar at the top of the board, which fills with the score and lights a star at each threshold.
class GameProgress : public engine::Node {
public:
    GameProgress(int l1, int l2, int l3);

    /// Takes the scores that earn one, two and three stars.
    static GameProgress* create(int l1, int l2, int l3) { return engine::make<GameProgress>(l1, l2, l3); }

    /// Moves the bar by `change` and lights the stars that `score` has reached. A lit star stays lit.
    void setProgress(int score, int change);

    int getStarLevel() const { return m_dStarLevel; }

private:
    void lightStar(int index);

    engine::ProgressTimer* m_pProgressTimer = nullptr;
    std::array<int, kMostStars> m_thresholds;
    std::array<engine::Vec2, kMostStars> m_starPlaces;
    int m_dStarLevel = 0;
};
