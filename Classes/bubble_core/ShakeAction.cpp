/*
 * Sets the node at a new random offset from `m_start` on each update, so that jolts do not add up.
 */
#include "ShakeAction.h"

#include "core/Environment.h"

namespace {

float randomWithin(float strength) {
    const float fraction = static_cast<float>(engine::nextRandom()) * 0x1p-31f;
    return fraction * 2 * strength - strength;
}

} // namespace

void ShakeAction::update(float t) {
    const engine::Vec2 offset{randomWithin(m_strength.x), randomWithin(m_strength.y)};
    target().setPosition(m_start + offset * t);
}
