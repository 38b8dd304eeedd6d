#pragma once

#include "actions/Action.h"
#include "actions/Easing.h"

namespace engine {

/// An action of a fixed duration. A subclass says what each fraction of it looks like.
class Tween : public Action {
public:
    explicit Tween(float duration) : m_duration(duration) {}

    /// Bends the pace: `moveBy(1, step)->eased(ease::sineOut)`.
    Tween* eased(Easing easing) {
        m_easing = easing;
        return this;
    }

    float advance(float seconds) final;

protected:
    /// The action begins: the moment to note where the target stands.
    virtual void begin() {}

    /// `t` runs to exactly 1; an easing may overshoot on the way.
    virtual void update(float t) = 0;

private:
    void onStart() final;

    float m_duration;
    double m_elapsed = 0;
    Easing m_easing = nullptr;
};

} // namespace engine
