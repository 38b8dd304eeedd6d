#pragma once

#include "VxBasicSprite.h"

/// A coin or a gem.
class Money : public VxBasicSprite {
public:
    /// The node's tag.
    enum class Kind { Coin = 300, GreenGem, PurpleGem };

    using VxBasicSprite::VxBasicSprite;

    static Money* MoneyWithSpriteFrame(engine::FramePtr frame) {
        return engine::make<Money>(std::move(frame));
    }
    static Money* MoneyWithSpriteFrameName(const std::string& name) {
        return MoneyWithSpriteFrame(frameNamed(name));
    }

    Kind kind() const { return static_cast<Kind>(tag()); }
    engine::Rect getRect() const { return contentRect(); }

    int lane = 0;       ///< Means nothing for the pieces of a bonus phase.
    bool drawn = false; ///< It drifts away from the boat.
};
