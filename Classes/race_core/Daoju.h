/*
 * An item sprite that stores its kind in the node's tag and its lane beside it; the factories set
 * neither, so whoever places the item must.
 */
#pragma once

#include "VxBasicSprite.h"

/// An item that the boat can pick up.
class Daoju : public VxBasicSprite {
public:
    /// The node's tag.
    enum class Kind { Shield = 302, Speed, ComboTwo, ComboFive, Potion, WeaponCharge, GoldBrick };

    using VxBasicSprite::VxBasicSprite;

    static Daoju* DaojuWithSpriteFrame(engine::FramePtr frame) {
        return engine::make<Daoju>(std::move(frame));
    }
    static Daoju* DaojuWithSpriteFrameName(const std::string& name) {
        return DaojuWithSpriteFrame(frameNamed(name));
    }

    // The cast is unchecked, so the tag must be one of 302 to 308; 305, for example, reads as
    // ComboFive.
    Kind kind() const { return static_cast<Kind>(tag()); }
    engine::Rect getRect() const { return contentRect(); }

    int lane = 0;
    bool collectable = true;
};
