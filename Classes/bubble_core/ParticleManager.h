#pragma once

#include "scene/ParticleSystem.h"

enum class ParticleType {
    Bubble = 1,
    BubbleBurst,
    Stars,
    IceBreak,
    EnterGame,
    ExplodingRing,
    StarLine,
    PoisonGas
};

/// Makes the bubble game's particle effects.
class ParticleManager {
public:
    static ParticleManager* shareParticleManager();

    /// A new system for the caller to add and place; null for an unknown type. All but the endless `Bubble`
    /// remove themselves when they have finished.
    engine::ParticleSystem* particleWithType(ParticleType type) const;
};
