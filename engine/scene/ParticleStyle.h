#pragma once

#include "core/Geometry.h"

#include <array>
#include <string>

namespace engine {

class Property;

/// How a particle effect behaves. A particle file is a property list with these names as its keys; each
/// varying value has a second key that ends in "Variance", and colours are texts of four numbers.
struct ParticleStyle {
    /// Drawn anew for each particle, within `variance` on either side of `value`.
    template <class T>
    struct Varying {
        T value{};
        T variance{};
    };
    using Rgba = std::array<float, 4>; ///< Each from 0 to 1.

    static constexpr float kEndless = -1;

    std::string texture;
    bool additive = false;
    int maxParticles = 0;
    float duration = 0;     ///< Seconds of emission, or `kEndless`.
    float emissionRate = 0; ///< Particles a second; 0 keeps `maxParticles` alive.
    Vec2 spread;            ///< Half the size of the box that particles start in.
    Vec2 gravity;

    Varying<float> life;
    Varying<float> angle; ///< Degrees, counter-clockwise from the x axis.
    Varying<float> speed;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;
    Varying<float> startSize;
    Varying<float> endSize{-1}; ///< Below 0: particles keep their size.
    Varying<float> startSpin;
    Varying<float> endSpin;
    Varying<Rgba> startColor;
    Varying<Rgba> endColor;

    /// The style of a particle file in the package, read once; one that emits nothing when it is missing.
    static ParticleStyle load(const std::string& name);
    static ParticleStyle read(const std::string& name, const Property& file);

    /// Grey puffs that rise slowly, without end. It names no texture.
    static ParticleStyle smoke();
};

} // namespace engine
