/*
 * Builds a new particle system for a requested type. Bubble has its style set in code; the other
 * types are looked up in kEffects, and styleOf turns the row found there into a style. The manager
 * keeps no state between calls.
 */
#include "ParticleManager.h"

using namespace engine;

namespace {

const std::string kFolder = "ParticleEffects/";

struct Timing {
    float duration;
    float life;
};

/// An effect that comes from a particle file.
struct Effect {
    ParticleType type;
    const char* file;
    const char* texture;
    std::optional<Timing> timing = {}; ///< Nothing keeps the file's own.
};

// A type other than Bubble needs a row here, or particleWithType returns null for it.
constexpr Effect kEffects[] = {
    {ParticleType::BubbleBurst, "bubble_burst.plist", "bubble_burst.png", Timing{0.05f, 0.5f}},
    {ParticleType::Stars, "stars.plist", "stars.png", Timing{0.5f, 1}},
    {ParticleType::IceBreak, "ice_break.plist", "ice_break.png", Timing{0.5f, 1}},
    {ParticleType::EnterGame, "enter_game.plist", "enter_game.png", Timing{0.5f, 1}},
    {ParticleType::ExplodingRing, "ExplodingRing.plist", "fire.png"},
    {ParticleType::StarLine, "starline.plist", "starline.png"},
    {ParticleType::PoisonGas, "poisongas0.plist", "poisongas.png"},
};

ParticleStyle driftingBubbles() {
    ParticleStyle style = ParticleStyle::smoke();
    style.texture = kFolder + "bubble.png";
    style.maxParticles = 5;
    style.startSize = {75, 50};
    style.life = {15, 10};
    style.angle = {90, 360};
    style.duration = ParticleStyle::kEndless;
    style.gravity = {0, 10};
    style.startColor = style.endColor = {{1, 1, 1, 1}, {0.3f, 0.3f, 0.3f, 0}};
    return style;
}

ParticleStyle styleOf(const Effect& effect) {
    ParticleStyle style = ParticleStyle::load(kFolder + effect.file);
    // The file is loaded first, so that the texture, the blending and any timing set below replace
    // its values.
    style.texture = kFolder + effect.texture;
    style.additive = true;
    if (effect.timing) {
        style.duration = effect.timing->duration;
        // Only the value is replaced; whatever else the file sets for the life stays.
        style.life.value = effect.timing->life;
    }
    return style;
}

} // namespace

ParticleManager* ParticleManager::shareParticleManager() {
    static ParticleManager manager;
    return &manager;
}

ParticleSystem* ParticleManager::particleWithType(ParticleType type) const {
    // This effect is endless and returns before removeWhenFinished is reached, so the caller has
    // to take it away.
    if (type == ParticleType::Bubble)
        return ParticleSystem::create(driftingBubbles());

    const auto* effect = std::ranges::find(kEffects, type, &Effect::type);
    if (effect == std::end(kEffects))
        return nullptr;
    ParticleSystem* system = ParticleSystem::create(styleOf(*effect));
    system->removeWhenFinished();
    return system;
}
