#pragma once

#include "core/Geometry.h"

namespace engine {

/// One finger. Points are design units in world space.
struct Touch {
    int id = 0; ///< 0 for the first finger down.
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchMode {
    Standard,   ///< Hears every touch that nobody swallowed, after the targeted layers.
    Targeted,   ///< Is asked by priority, lowest number first, and may claim a touch.
    Swallowing, ///< Targeted, and nobody after it hears a touch that it claims.
};

enum class Key { Back, Menu };

/// In units of gravity; x is positive when the right edge of the screen is lowered.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace engine
