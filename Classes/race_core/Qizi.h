#pragma once

#include "VxBasicSprite.h"

/// One post of a flag gate, anchored at its lower left corner. The left post speaks for the gate.
class Qizi : public VxBasicSprite {
public:
    enum class GateType { Single = 1, Double };

    using VxBasicSprite::VxBasicSprite;

    static Qizi* QiziWithSpriteFrame(engine::FramePtr frame) { return engine::make<Qizi>(std::move(frame)); }
    static Qizi* QiziWithSpriteFrameName(const std::string& name) {
        return QiziWithSpriteFrame(frameNamed(name));
    }

    /// The passage of the gate.
    engine::Rect getRect() const;

    /// True when a boat in `boatLane` goes between the posts.
    bool spans(int boatLane) const {
        return boatLane == lane || (gateType == GateType::Double && boatLane == lane + 1);
    }

    engine::Sprite* flower = nullptr; ///< Blooms when the gate is passed.
    bool passed = false;              ///< Scored or missed.
    bool isLeader = false;            ///< The left post.
    int lane = 0;
    GateType gateType = GateType::Double;
    engine::Ref<Qizi> partner; ///< The right post.
};
