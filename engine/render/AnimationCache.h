#pragma once

#include "render/Frame.h"

#include <unordered_map>

namespace engine {

struct Animation {
    std::vector<FramePtr> frames;
    float delay = 0; ///< Seconds that each frame shows.
};

using AnimationPtr = std::shared_ptr<const Animation>;

/// Frame animations by name.
class AnimationCache {
public:
    static AnimationCache& shared();

    /// Replaces an animation of the same name.
    void add(const std::string& name, Animation animation);
    void remove(const std::string& name);

    /// Null, and reported as missing, when there is none of that name.
    AnimationPtr get(const std::string& name) const;

private:
    std::unordered_map<std::string, AnimationPtr> m_animations;
};

} // namespace engine
