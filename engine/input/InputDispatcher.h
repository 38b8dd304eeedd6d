#pragma once

#include "scene/Layer.h"

#include <map>

namespace engine {

/// Hands the host's input to the layers of one scene. Points are design units.
class InputDispatcher {
public:
    /// Null shuts input out. Any change cancels the touches that are down.
    void setScene(Node* scene);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);

    void keyPressed(Key key);
    void accelerated(const Acceleration& sample);

private:
    struct Finger {
        Touch touch;
        std::vector<Ref<Layer>> listeners;
    };

    /// The layers for which `wanted` is switched on, the one registered last first.
    std::vector<Ref<Layer>> layersWith(bool Layer::*wanted) const;
    static bool hears(const Layer& layer, bool Layer::*wanted) { return layer.isOnStage() && layer.*wanted; }

    Node* m_scene = nullptr;
    std::map<int, Finger> m_fingers;
};

} // namespace engine
