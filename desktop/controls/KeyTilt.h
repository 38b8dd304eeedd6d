#pragma once

#include <deque>

/// Turns the steering keys into accelerometer samples: one press is one lane, and holding goes on after a
/// moment.
class KeyTilt {
public:
    /// `direction` is -1 for left and 1 for right.
    void press(int direction);
    void release(int direction);

    /// The tilt for the next step of the game.
    float nextSample();

private:
    std::deque<int> m_presses; ///< Those that came while the boat was still changing lane.
    int m_held = 0;
    int m_wait = 0;       ///< Steps until the boat can change lane again.
    int m_repeatWait = 0; ///< Steps until the held key repeats.
};
