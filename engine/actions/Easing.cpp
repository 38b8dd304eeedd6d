#include "actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Makes the curve dip by a tenth of the way.
constexpr float kOvershoot = 1.70158f;

float backing(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace

float quadraticOut(float t) {
    return t * (2 - t);
}

float squareRootOut(float t) {
    return std::sqrt(t);
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float backIn(float t) {
    return backing(t, kOvershoot);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float backInOut(float t) {
    // Each half covers half the way, and needs a stronger dip to make the same tenth.
    constexpr float kHalfOvershoot = kOvershoot * 1.525f;
    return t < 0.5f ? backing(2 * t, kHalfOvershoot) / 2 : 1 - backing(2 - 2 * t, kHalfOvershoot) / 2;
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

} // namespace engine::ease
