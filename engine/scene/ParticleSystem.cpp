/*
 * Simulates and draws textured particles. The constructor schedules `update`, which each frame
 * emits what is due, moves and ages the particles, and drops the expired ones. `emit` fixes a
 * particle's random traits at birth, so `draw` only interpolates between start and end values by
 * age.
 */
#include "scene/ParticleSystem.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {

namespace {

// Keeps the divisions by life in `update` and `draw` away from zero.
constexpr float kShortestLife = 0.01f;

unsigned nextSeed() {
    constexpr unsigned kScatter = 2654435761u;
    // Counts the systems made, so each gets its own seed, and the same order of creation gives the
    // same seeds in every run.
    static unsigned systemsMade = 0;
    return ++systemsMade * kScatter;
}

} // namespace

ParticleSystem::ParticleSystem(ParticleStyle style) : m_style(std::move(style)), m_chance(nextSeed()) {
    if (!m_style.texture.empty())
        m_texture = TextureCache::shared().texture(m_style.texture);
    schedule(&ParticleSystem::update);
}

void ParticleSystem::update(float seconds) {
    const bool emitting = m_style.duration < 0 || m_elapsed + kTimeSlack < m_style.duration;
    m_elapsed += seconds;
    if (emitting) {
        // Replaces particles as fast as they die: 100 with a life of 2 seconds need 50 a second.
        const float steadyRate = m_style.maxParticles / std::max(m_style.life.value, kShortestLife);
        const auto room = static_cast<float>(m_style.maxParticles - static_cast<int>(m_particles.size()));
        // Fractions carry over: 30 a second at 60 frames a second adds 0.5 a frame, so one
        // particle every second frame. The cap at `room` stops a full system from saving up a
        // burst.
        m_owed =
            std::min(m_owed + seconds * (m_style.emissionRate > 0 ? m_style.emissionRate : steadyRate), room);
        for (const Vec2 birthplace = localToWorld({}); m_owed >= 1; --m_owed)
            emit(birthplace);
    }

    for (Particle& particle : m_particles) {
        Vec2 acceleration = m_style.gravity;
        // A particle exactly at its birthplace has no outward direction, and dividing by its
        // distance would be a division by zero.
        if (const float distance = particle.offset.length(); distance > 0) {
            const Vec2 outward = particle.offset / distance;
            acceleration += outward * particle.radialAcceleration +
                            Vec2(-outward.y, outward.x) * particle.tangentialAcceleration;
        }
        particle.velocity += acceleration * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Comes last because removal runs `cleanup`, which ends this node's own timer.
    if (m_removesItself && !emitting && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(Vec2 birthplace) {
    Particle particle{};
    particle.birthplace = birthplace;
    // The braces fix the order of the two draws, x before y; as function arguments they could be
    // evaluated either way.
    particle.offset = Vec2{m_style.spread.x * swing(), m_style.spread.y * swing()};
    const float angle = radians(vary(m_style.angle));
    particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * vary(m_style.speed);
    particle.radialAcceleration = vary(m_style.radialAcceleration);
    particle.tangentialAcceleration = vary(m_style.tangentialAcceleration);
    particle.life = std::max(vary(m_style.life), kShortestLife);
    particle.startSize = std::max(vary(m_style.startSize), 0.0f);
    // Copies the start size already drawn, so its variance does not make the particle grow or
    // shrink.
    particle.endSize = m_style.endSize.value < 0 ? particle.startSize : std::max(vary(m_style.endSize), 0.0f);
    particle.startSpin = vary(m_style.startSpin);
    particle.endSpin = vary(m_style.endSpin);
    particle.startColor = vary(m_style.startColor);
    particle.endColor = vary(m_style.endColor);
    m_particles.push_back(particle);
}

float ParticleSystem::swing() {
    return 2 * static_cast<float>(m_chance()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

float ParticleSystem::vary(const ParticleStyle::Varying<float>& range) {
    return range.value + range.variance * swing();
}

ParticleStyle::Rgba ParticleSystem::vary(const ParticleStyle::Varying<ParticleStyle::Rgba>& range) {
    ParticleStyle::Rgba color;
    // Clamped because a value of 0.9 with variance 0.2 can reach 1.1, and `draw` converts 255
    // times the channel to a byte.
    for (size_t channel = 0; channel < color.size(); ++channel)
        color[channel] = std::clamp(range.value[channel] + range.variance[channel] * swing(), 0.0f, 1.0f);
    return color;
}

void ParticleSystem::draw(Renderer& renderer) {
    if (!m_texture)
        return;
    const Vec2 here = localToWorld({});
    const Size texels = m_texture->size();
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const auto channel = [&](size_t index) {
            return static_cast<std::uint8_t>(
                255 * std::lerp(particle.startColor[index], particle.endColor[index], t));
        };
        const float spin = radians(std::lerp(particle.startSpin, particle.endSpin, t));
        // Takes off the node's current place, so when it has moved 30 to the right, the particle
        // is drawn 30 further left in its space.
        const Vec2 center = particle.birthplace - here + particle.offset;
        const Vec2 right =
            Vec2(std::cos(spin), -std::sin(spin)) * (std::lerp(particle.startSize, particle.endSize, t) / 2);
        // `right` turned a quarter counter-clockwise; both are half the particle's size long.
        const Vec2 up(-right.y, right.x);
        renderer.drawQuad(m_texture,
                          {{{center - right - up, {0, texels.height}},
                            {center + right - up, {texels.width, texels.height}},
                            {center + right + up, {texels.width, 0}},
                            {center - right + up, {0, 0}}}},
                          {{channel(0), channel(1), channel(2)}, channel(3), m_style.additive});
    }
}

} // namespace engine
