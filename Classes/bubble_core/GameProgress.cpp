/*
 * Draws the score bar and its stars. The constructor places the stars by their share of the
 * highest threshold, and setProgress moves the bar and lights stars in order. m_dStarLevel is both
 * the number lit and the index of the next one.
 */
#include "GameProgress.h"

#include "Engine.h"

using namespace engine;

namespace {
constexpr Vec2 kBarPlace(-2, 0);
constexpr float kStarY = -20;
constexpr Vec2 kStarEntrances[kMostStars] = {{30, 100}, {30, 100}, {100, 30}};
} // namespace

GameProgress::GameProgress(int l1, int l2, int l3) : m_thresholds{l1, l2, l3} {
    const float width = addChild(Sprite::fromFrame("bar_bg.png"))->size().width;
    m_pProgressTimer = addChildAt(ProgressTimer::bar(Sprite::fromFrame("bar.png")), kBarPlace);
    logLine("pppppppp m_dScoreL1 = %d m_dScoreL2 = %d m_dScoreL3 = %d", l1, l2, l3);

    for (int i = 0; i < kMostStars; ++i) {
        // A level without animals has no thresholds to go by, so its stars are spaced evenly.
        const double share = l3 > 0 ? double(m_thresholds[i]) / l3 : double(i + 1) / kMostStars;
        // Places count from the bar's centre: at width 300, shares of 1/3, 2/3 and 1 give -50, 50
        // and 150.
        m_starPlaces[i] = {width * share - width / 2, kStarY};
        addChildAt(Sprite::fromFrame("star_bg.png"), m_starPlaces[i]);
    }
}

void GameProgress::setProgress(int score, int change) {
    // The lower limit of 1 avoids dividing by zero on a level without animals. With a top
    // threshold of 9000, 450 points add 5 percent.
    const float share = static_cast<float>(change) / static_cast<float>(std::max(m_thresholds.back(), 1));
    m_pProgressTimer->setPercentage(m_pProgressTimer->percentage() + share * 100);
    // A loop, because one score may pass several thresholds.
    while (m_dStarLevel < kMostStars && score >= m_thresholds[m_dStarLevel])
        lightStar(m_dStarLevel++);
}

void GameProgress::lightStar(int index) {
    Sprite* star = addChildAt(Sprite::fromFrame("integration_star.png"), kStarEntrances[index]);
    star->setScale(0);
    star->run(sequence(delay(1), together(jumpTo(1, m_starPlaces[index], 30, 3), scaleTo(1, 1))));
}
