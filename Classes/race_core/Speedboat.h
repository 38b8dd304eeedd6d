#pragma once

#include "Bullet.h"
#include "River.h"

#include <array>

/// What the player's boat and its rivals share. The sprite itself is the boat's shadow on the water; the
/// hull, the wakes and the guns are its children.
class Speedboat : public VxBasicSprite {
public:
    using VxBasicSprite::VxBasicSprite;

    int lane = kMiddleLane;

protected:
    /// The middle of the hull picture, in the boat's own space.
    engine::Vec2 hullCenter() const { return {46, size().height - 58}; }

    void addWakes();
    engine::Sprite* addHull(int pictureNumber);
    std::array<engine::Sprite*, 2> addExhaustFlames();

    /// A flickering muzzle flash, transparent for now. `style` is below `kGunStyles`, and `offset` counts
    /// downwards from the top left corner.
    engine::Sprite* addGunFlash(int style, engine::Vec2 offset);
    static constexpr int kGunStyles = 3;

    /// A new bullet on the race's bullet layer, at the mouth of `gun`.
    Bullet* shootFrom(const engine::Node* gun, const std::string& frame) const;

    /// Blows the boat up, and then does `end` on the explosion's sprite.
    void addExplosion(engine::Action* end);
};
