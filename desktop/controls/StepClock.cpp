#include "StepClock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMostStepsAtOnce = 4;

/// A display that keeps our pace, give or take this share, gets exactly one step for each of its frames;
/// otherwise its jitter would now and then give one frame no step and the next one two.
constexpr double kJitter = 0.25;

} // namespace

int StepClock::stepsAfter(double passed) {
    m_owed = std::min(m_owed + passed, kMostStepsAtOnce);
    const bool inPace = std::abs(passed - 1) < kJitter && std::abs(m_owed - 1) < 1;
    const int steps = inPace ? 1 : std::max(0, static_cast<int>(std::floor(m_owed)));
    m_owed -= steps;
    return steps;
}
