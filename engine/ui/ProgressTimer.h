#pragma once

#include "scene/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, flips included. Anchored at its centre; empty at first.
class ProgressTimer : public Node {
public:
    enum class Sweep { Clockwise, CounterClockwise };

    explicit ProgressTimer(Sprite* picture);

    /// Grows from `midpoint`, a fraction of the picture, along the axes on which `rate` is 1.
    static ProgressTimer* bar(Sprite* picture, Vec2 midpoint = {0, 0}, Vec2 rate = {1, 0});

    /// Sweeps about the centre, from twelve o'clock.
    static ProgressTimer* radial(Sprite* picture, Sweep sweep = Sweep::Clockwise);

    /// Stays within 0 to 100.
    float percentage() const { return m_percentage; }
    void setPercentage(float percentage) { m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

    std::optional<Appearance> appearance() const override { return m_picture->appearance(); }

private:
    void draw(Renderer& renderer) override;
    void drawBar(Renderer& renderer, float share) const;
    void drawSweep(Renderer& renderer, float share) const;

    Ref<Sprite> m_picture;
    std::optional<Sweep> m_sweep; ///< Nothing for a bar.
    Vec2 m_midpoint;
    Vec2 m_rate;
    float m_percentage = 0;
};

} // namespace engine
