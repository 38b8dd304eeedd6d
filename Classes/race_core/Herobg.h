/*
 * Passes its size query on to Hero, so that the two classes cannot disagree, and otherwise adds
 * only factories that take or look up a frame.
 */
#pragma once

#include "Hero.h"

/// A sprite that measures as the chosen boat does.
class Herobg : public VxBasicSprite {
public:
    using VxBasicSprite::VxBasicSprite;

    static Herobg* HerobgWithSpriteFrame(engine::FramePtr frame) {
        return engine::make<Herobg>(std::move(frame));
    }
    static Herobg* HerobgWithSpriteFrameName(const std::string& name) {
        return HerobgWithSpriteFrame(frameNamed(name));
    }

    static engine::Size getContentSize0() { return Hero::getContentSize0(); }
};
