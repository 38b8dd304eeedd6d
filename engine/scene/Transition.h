#pragma once

#include "core/Geometry.h"

namespace engine {

class Renderer;
class Scene;

/// How one scene gives way to the next.
struct Transition {
    enum class Kind {
        None,
        Fade, ///< Through black.
        SlideFromLeft,
        SlideFromRight,
        TilesToTopRight, ///< The old scene's tiles shrink away in a wave from the bottom left corner.
        TilesAtRandom,   ///< The old scene's tiles go out one by one.
    };

    Kind kind = Kind::None;
    float seconds = 0;

    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    static constexpr Transition slideFromLeft(float seconds) { return {Kind::SlideFromLeft, seconds}; }
    static constexpr Transition slideFromRight(float seconds) { return {Kind::SlideFromRight, seconds}; }
    static constexpr Transition tilesToTopRight(float seconds) { return {Kind::TilesToTopRight, seconds}; }
    static constexpr Transition tilesAtRandom(float seconds) { return {Kind::TilesAtRandom, seconds}; }

    /// Draws the moment at which the fraction `progress` of the time has passed.
    void draw(Renderer& renderer, Scene& leaving, Scene& arriving, Size design, float progress) const;
};

} // namespace engine
