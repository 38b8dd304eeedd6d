#pragma once

#include <string>

/// The race game's switches, which last until the process ends, and its small helpers.
class iTools {
public:
    static inline bool isMusic2 = true; ///< Music is on.
    static inline bool isSound0 = true; ///< Sound effects are on.

    /// Plays the effect while sound is on.
    static void playEffect(const std::string& name);

    /// The sound of a pressed button, while sound is on.
    static void playClick();

    /// Stops the background track while music is on.
    static void stopMusic();

    /// Rounded down.
    static int getDistance(int dx, int dy);

    /// From 0 to `count` - 1; 0 when `count` is 0.
    static int getRandomInt(int count);
};
