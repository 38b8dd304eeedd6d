#pragma once

#include "render/Texture.h"
#include "scene/Node.h"
#include "scene/ParticleStyle.h"

#include <random>

namespace engine {

/// Emits particles from its position. They stay where they are in the world when it moves on.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleStyle style);

    static ParticleSystem* create(ParticleStyle style) { return make<ParticleSystem>(std::move(style)); }
    static ParticleSystem* fromFile(const std::string& name) { return create(ParticleStyle::load(name)); }

    /// Makes the system remove itself once it has stopped emitting and its last particle has gone.
    void removeWhenFinished() { m_removesItself = true; }

    size_t particleCount() const { return m_particles.size(); }

protected:
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Vec2 birthplace; ///< In the world.
        Vec2 offset;     ///< From there.
        Vec2 velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize, startSpin, endSpin;
        ParticleStyle::Rgba startColor, endColor;
    };

    void update(float seconds);
    void emit(Vec2 birthplace);

    /// A random number from -1 to 1.
    float swing();
    float vary(const ParticleStyle::Varying<float>& range);
    ParticleStyle::Rgba vary(const ParticleStyle::Varying<ParticleStyle::Rgba>& range);

    ParticleStyle m_style;
    TexturePtr m_texture;
    std::vector<Particle> m_particles;
    std::minstd_rand m_chance; ///< Its own, so that decoration never changes the course of a game.
    float m_elapsed = 0;
    float m_owed = 0; ///< Particles that are due and not yet emitted.
    bool m_removesItself = false;
};

} // namespace engine
