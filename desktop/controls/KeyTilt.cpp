/*
 * Turns key presses into single tilt samples, spaced so that each can move the boat one lane.
 * Waiting presses go before the repeats of a held key.
 */
#include "KeyTilt.h"

#include <algorithm>

namespace {

/// A lane change takes six steps, and a tilt during it is not heard.
constexpr int kLaneChangeSteps = 8;
constexpr int kRepeatDelaySteps = 16;
constexpr size_t kMostWaitingPresses = 2;

} // namespace

void KeyTilt::press(int direction) {
    if (m_presses.size() < kMostWaitingPresses)
        m_presses.push_back(direction);
    m_held = direction;
    m_repeatWait = kRepeatDelaySteps;
}

void KeyTilt::release(int direction) {
    // Letting go of an older key leaves the newer one held.
    if (m_held == direction)
        m_held = 0;
}

float KeyTilt::nextSample() {
    m_wait = std::max(m_wait - 1, 0);
    m_repeatWait = std::max(m_repeatWait - 1, 0);
    if (m_wait > 0)
        return 0;

    // A key held from rest tilts on samples 1, 16, 24 and so on.
    int direction = m_repeatWait == 0 ? m_held : 0;
    if (!m_presses.empty()) {
        direction = m_presses.front();
        m_presses.pop_front();
    }
    if (direction != 0)
        m_wait = kLaneChangeSteps;
    return static_cast<float>(direction);
}
