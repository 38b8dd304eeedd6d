#pragma once

#include "actions/Tween.h"

/// Jolts its node about the place where it stood, ever harder, and puts it back when it stops.
class ShakeAction : public engine::Tween {
public:
    ShakeAction(float duration, engine::Vec2 strength) : Tween(duration), m_strength(strength) {}

    /// A strength is the largest offset, which the end of the shake may reach.
    static ShakeAction* create(float duration, float strength) {
        return createWithStrength(duration, strength, strength);
    }

    static ShakeAction* createWithStrength(float duration, float strengthX, float strengthY) {
        return engine::make<ShakeAction>(duration, engine::Vec2(strengthX, strengthY));
    }

private:
    void begin() override { m_start = target().position(); }
    void update(float t) override;
    void onStop() override { target().setPosition(m_start); }

    engine::Vec2 m_start;
    engine::Vec2 m_strength;
};
