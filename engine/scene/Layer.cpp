/*
 * Starts a layer at the design size with a centred anchor and keeps its input settings.
 * `m_registration` comes from one rising counter, renewed on entering the stage and on enabling
 * touches.
 */
#include "scene/Layer.h"

#include "scene/Director.h"

namespace engine {

namespace {
std::uint64_t g_registrations = 0;
} // namespace

Layer::Layer() {
    setSize(Director::shared().viewport().design);
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

void Layer::setTouchMode(TouchMode mode, int priority) {
    m_touchMode = mode;
    m_touchPriority = priority;
}

void Layer::setTouchEnabled(bool enabled) {
    // Enabling twice keeps the number already given.
    if (enabled && !m_touchEnabled)
        m_registration = ++g_registrations;
    m_touchEnabled = enabled;
}

void Layer::didEnter() {
    m_registration = ++g_registrations;
}

void Layer::didCleanUp() {
    m_touchEnabled = m_keysEnabled = m_accelerometerEnabled = false;
}

} // namespace engine
