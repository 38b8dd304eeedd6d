/*
 * Collects the scene's layers afresh for each new touch, key or acceleration sample and calls
 * those that are on stage and switched on. A touch settles its listeners when it begins; its later
 * events go to that list alone. Handlers may change the scene or the layers, so lists hold
 * references and each layer is checked again just before its call.
 */
#include "input/InputDispatcher.h"

namespace engine {

namespace {

void collectLayers(Node& node, std::vector<Ref<Layer>>& layers) {
    if (auto* layer = dynamic_cast<Layer*>(&node))
        layers.emplace_back(layer);
    for (Node* child : node.children())
        collectLayers(*child, layers);
}

} // namespace

void InputDispatcher::setScene(Node* scene) {
    if (scene == m_scene)
        return;
    // Held as a plain pointer, so the scene must be replaced here before it is destroyed.
    m_scene = scene;
    // Each round starts from the beginning again, because the call removes its entry and handlers
    // may change the map.
    while (!m_fingers.empty())
        touchCancelled(m_fingers.begin()->first);
}

void InputDispatcher::touchBegan(int id, Vec2 location) {
    // An id that is still down gets its old touch cancelled first, so no listener is left waiting
    // for an end.
    touchCancelled(id);

    auto layers = layersWith(&Layer::m_touchEnabled);
    std::ranges::stable_sort(layers, {}, [](const Ref<Layer>& layer) {
        // False sorts before true, so standard layers come last. The sort is stable: with equal
        // priorities, the layer registered last stays first.
        return std::pair(layer->m_touchMode == TouchMode::Standard, layer->m_touchPriority);
    });

    Finger finger{{id, location, location, location}, {}};
    for (Layer* layer : layers) {
        if (!hears(*layer, &Layer::m_touchEnabled))
            continue;
        const TouchMode mode = layer->m_touchMode;
        // A standard layer listens whatever it answers; the other modes must claim the touch by
        // returning true.
        if (!layer->onTouchBegan(finger.touch) && mode != TouchMode::Standard)
            continue;
        finger.listeners.emplace_back(layer);
        if (mode == TouchMode::Swallowing)
            break;
    }
    m_fingers[id] = std::move(finger);
}

void InputDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = m_fingers.find(id);
    if (found == m_fingers.end())
        return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);

    // A copy, because a handler may cancel this finger and so erase the entry during the loop.
    const Finger finger = found->second;
    for (Layer* layer : finger.listeners) {
        if (hears(*layer, &Layer::m_touchEnabled))
            layer->onTouchMoved(finger.touch);
    }
}

void InputDispatcher::touchEnded(int id, Vec2 location) {
    // Taken out of the map before any handler runs, so the finger already counts as lifted if one
    // calls back here.
    const auto lifted = m_fingers.extract(id);
    if (!lifted)
        return;
    Touch& touch = lifted.mapped().touch;
    touch.previous = std::exchange(touch.location, location);
    for (Layer* layer : lifted.mapped().listeners) {
        if (hears(*layer, &Layer::m_touchEnabled))
            layer->onTouchEnded(touch);
        else if (layer->isOnStage())
            layer->onTouchCancelled(touch);
    }
}

void InputDispatcher::touchCancelled(int id) {
    const auto lifted = m_fingers.extract(id);
    if (!lifted)
        return;
    for (Layer* layer : lifted.mapped().listeners) {
        if (layer->isOnStage())
            layer->onTouchCancelled(lifted.mapped().touch);
    }
}

void InputDispatcher::keyPressed(Key key) {
    for (Layer* layer : layersWith(&Layer::m_keysEnabled)) {
        if (hears(*layer, &Layer::m_keysEnabled))
            key == Key::Back ? layer->onBackKey() : layer->onMenuKey();
    }
}

void InputDispatcher::accelerated(const Acceleration& sample) {
    for (Layer* layer : layersWith(&Layer::m_accelerometerEnabled)) {
        if (hears(*layer, &Layer::m_accelerometerEnabled))
            layer->onAcceleration(sample);
    }
}

std::vector<Ref<Layer>> InputDispatcher::layersWith(bool Layer::*wanted) const {
    std::vector<Ref<Layer>> layers;
    if (m_scene)
        collectLayers(*m_scene, layers);
    std::erase_if(layers, [&](const Ref<Layer>& layer) { return !hears(*layer, wanted); });
    std::ranges::sort(layers, std::greater(), [](const Ref<Layer>& layer) { return layer->m_registration; });
    return layers;
}

} // namespace engine
