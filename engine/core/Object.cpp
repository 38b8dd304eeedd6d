#include "core/Object.h"

#include <vector>

namespace engine {

namespace {

int g_liveCount = 0;

/// Never destroyed: static `Ref`s may still let go of objects while the process ends.
std::vector<Ref<Object>>& keptForFrame() {
    static auto& kept = *new std::vector<Ref<Object>>;
    return kept;
}

} // namespace

Object::Object() {
    ++g_liveCount;
    keepForFrame();
}

Object::~Object() {
    --g_liveCount;
}

int Object::liveCount() {
    return g_liveCount;
}

void Object::keepForFrame() {
    keptForFrame().emplace_back(this);
}

void Object::releaseUnkept() {
    // One at a time, because an object that goes may hand others to the list.
    auto& kept = keptForFrame();
    while (!kept.empty()) {
        const Ref<Object> last = std::move(kept.back());
        kept.pop_back();
    }
}

void Object::removeOwner() {
    if (m_owners == 1 && m_callbacks > 0)
        abandon();
    if (--m_owners == 0 && m_callbacks == 0)
        delete this;
}

void Object::removeCallback() {
    if (--m_callbacks == 0 && m_owners == 0)
        delete this;
}

} // namespace engine
