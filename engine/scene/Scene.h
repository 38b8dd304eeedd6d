#pragma once

#include "scene/Node.h"

namespace engine {

/// The root of one screen.
class Scene : public Node {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    /// An empty scene. Tools know a screen by its `name`.
    static Scene* create(std::string name) { return make<Scene>(std::move(name)); }

    /// A scene that holds `layer`, if there is one, and is named after its class.
    static Scene* holding(Node* layer);

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace engine
