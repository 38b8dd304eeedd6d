/*
 * Wraps a sprite frame, given directly or looked up by name, as scenery that uses its content
 * rectangle as its bounds.
 */
#pragma once

#include "VxBasicSprite.h"

/// A piece of bank scenery.
class Crow : public VxBasicSprite {
public:
    using VxBasicSprite::VxBasicSprite;

    static Crow* CrowWithSpriteFrame(engine::FramePtr frame) { return engine::make<Crow>(std::move(frame)); }
    static Crow* CrowWithSpriteFrameName(const std::string& name) {
        return CrowWithSpriteFrame(frameNamed(name));
    }

    engine::Rect getRect() const { return contentRect(); }
};
