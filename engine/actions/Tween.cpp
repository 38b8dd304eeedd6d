/*
 * Turns elapsed seconds into the fraction that `update` receives, through the easing if there is
 * one.
 */
#include "actions/Tween.h"

namespace engine {

void Tween::onStart() {
    m_elapsed = 0;
    begin();
}

float Tween::advance(float seconds) {
    m_elapsed += seconds;
    if (m_elapsed + kTimeSlack < m_duration) {
        const auto t = static_cast<float>(m_elapsed / m_duration);
        update(m_easing ? m_easing(t) : t);
        return 0;
    }
    // Skips the easing to end on exactly 1, and precedes `stop` so that `onStop` has the last
    // word.
    update(1);
    stop();
    // The slack can end a tween slightly early, which would make this negative.
    return std::clamp(static_cast<float>(m_elapsed - m_duration), 0.0f, seconds);
}

} // namespace engine
