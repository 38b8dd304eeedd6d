#pragma once

#include "render/FrameCache.h"
#include "scene/Sprite.h"

/// The base of everything that moves on the river. Hit rectangles are in the space of the actor's parent.
class VxBasicSprite : public engine::Sprite {
public:
    using Sprite::Sprite;

protected:
    static engine::FramePtr frameNamed(const std::string& name) {
        return engine::FrameCache::shared().get(name);
    }

    /// The picture's box around the position, whatever the scale and rotation.
    engine::Rect contentRect() const { return engine::Rect::around(position(), size()); }
};

/// The live actors of one kind.
template <class T>
using Actors = std::vector<engine::Ref<T>>;

/// Takes the actors for which `isGone` holds, and all hidden ones, off the stage and out of the list.
template <class T, class Predicate>
void removeActors(Actors<T>& actors, Predicate isGone) {
    std::erase_if(actors, [&](const engine::Ref<T>& actor) {
        if (actor->isVisible() && !isGone(*actor))
            return false;
        actor->removeFromParent();
        return true;
    });
}

/// Removes the actors that are hidden or have sunk below `floor`.
template <class T>
void removeActorsBelow(Actors<T>& actors, float floor) {
    removeActors(actors, [floor](const T& actor) { return actor.y() < floor; });
}
