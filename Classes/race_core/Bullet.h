#pragma once

#include "VxBasicSprite.h"

/// The bullet pictures: by boat type for the player, by kind for a rival.
inline constexpr const char* bullet_image[] = {"zidan01.png", "zidan04.png", "zidan03.png",
                                               "zidan04.png", "zidan05.png", "zidan06.png"};

/// A shot of the player or of an armed rival. The tag of a player's shot is its heading.
class Bullet : public VxBasicSprite {
public:
    using VxBasicSprite::VxBasicSprite;

    static Bullet* BulletWithSpriteFrame(engine::FramePtr frame) {
        return engine::make<Bullet>(std::move(frame));
    }
    static Bullet* BulletWithSpriteFrameName(const std::string& name) {
        return BulletWithSpriteFrame(frameNamed(name));
    }

    /// From a picture file.
    static Bullet* BulletWithSpriteName(const std::string& fileName);

    int getSpeed() const { return speed; }
    engine::Rect getRect() const { return engine::Rect::around(position(), {30, 30}); }
    bool isOffScreen() const;

    /// Each shows a hit on `target`, which carries the effect along. The bullet itself stays.
    void explode(engine::Node* target) const { showHit(target, "dfg.png"); }
    void explode0(engine::Node* target) const { showHit(target, "moca1.png"); }

private:
    void showHit(engine::Node* target, const std::string& frame) const;

    int speed = 12;
};
