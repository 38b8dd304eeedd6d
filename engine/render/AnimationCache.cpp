/*
 * Keeps named animations behind shared pointers to const data.
 */
#include "render/AnimationCache.h"

#include "io/Files.h"

namespace engine {

AnimationCache& AnimationCache::shared() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::add(const std::string& name, Animation animation) {
    // A fresh object takes the name instead of overwriting the old one, so whoever still plays the
    // former animation keeps it unchanged.
    m_animations[name] = std::make_shared<Animation>(std::move(animation));
}

void AnimationCache::remove(const std::string& name) {
    m_animations.erase(name);
}

AnimationPtr AnimationCache::get(const std::string& name) const {
    if (const auto found = m_animations.find(name); found != m_animations.end())
        return found->second;
    files::reportMissing(name);
    return nullptr;
}

} // namespace engine
