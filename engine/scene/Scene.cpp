/*
 * Wraps a layer in a scene named after its demangled dynamic type; the name is empty without a
 * layer or when demangling fails.
 */
#include "scene/Scene.h"

#include "core/Handle.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

Scene* Scene::holding(Node* layer) {
    const Handle<char, std::free> name(
        layer ? abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr) : nullptr);
    Scene* scene = create(name ? name.get() : "");
    scene->addChild(layer);
    return scene;
}

} // namespace engine
