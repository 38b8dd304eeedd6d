#pragma once

#include "VxBasicSprite.h"

/// An obstacle in the river.
class DropGood : public VxBasicSprite {
public:
    /// The node's tag.
    enum class Kind { SpeedStrip = 500, Mine, Rock, Obstacle };

    /// The hit size of each kind, in their order.
    static constexpr engine::Size dropSize[] = {{127, 220}, {110, 90}, {90, 90}, {110, 90}};

    using VxBasicSprite::VxBasicSprite;

    static DropGood* DropGoodWithSpriteFrame(engine::FramePtr frame) {
        return engine::make<DropGood>(std::move(frame));
    }
    static DropGood* DropGoodWithSpriteFrameName(const std::string& name) {
        return DropGoodWithSpriteFrame(frameNamed(name));
    }

    /// Makes this an intact obstacle of `kind`.
    void setType(Kind kind);
    Kind kind() const { return static_cast<Kind>(tag()); }

    int getAttack() const { return attack; }
    engine::Rect getRect() const;

    /// Changes the hit points by `delta`. When they run out the obstacle hides and explodes, once.
    void setHp(int delta);

    /// Shows an explosion on the parent, which outlasts the obstacle.
    void explode();

    int lane = 0;
    bool warned = false; ///< The warning sign has shown for it.
    bool hitBoat = false;

private:
    bool exploded = false;
    int attack = 0;
    int hp = 0;
};
