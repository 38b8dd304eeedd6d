/*
 * Builds the parts that a boat carries and fires its guns. Wakes, hull, exhaust flames and flashes
 * become children of the shadow sprite, so they travel with the boat, while a shot goes onto
 * `Hero::batchBullet` and is on its own from then on.
 */
#include "Speedboat.h"

#include "Engine.h"
#include "Hero.h"
#include "RaceEffects.h"

using namespace engine;

void Speedboat::addWakes() {
    addLooping(this, "shuihuaB_01.png", "chuandi", {44, -78});
    addLooping(this, "shuihuaA_01.png", "liangbian", {47, size().height - 66});
    addLooping(this, "shuihuaC_01.png", "weibu", {44, -15});
}

Sprite* Speedboat::addHull(int pictureNumber) {
    return addChildAt(Sprite::fromFrame(formatted("saiting%d.png", pictureNumber)), hullCenter());
}

std::array<Sprite*, 2> Speedboat::addExhaustFlames() {
    return {addLooping(this, "penhuo_01.png", "penhuo", {11, 5}),
            flipped(addLooping(this, "penhuo_01.png", "penhuo", {76, 5}))};
}

Sprite* Speedboat::addGunFlash(int style, Vec2 offset) {
    static constexpr const char* gun_image[kGunStyles] = {"gunfire (1).png", "gunfire (2).png",
                                                          "gunfire (3).png"};
    // Heights here grow upwards, so `offset` is turned over: 20 down on a boat 150 high gives y =
    // 130.
    Sprite* flash = addChildAt(Sprite::fromFrame(gun_image[style]), {offset.x, size().height - offset.y});
    flash->run(forever(blink(0.1f, 1)));
    return transparent(flash);
}

Bullet* Speedboat::shootFrom(const Node* gun, const std::string& frame) const {
    const Vec2 scatter(randomBelow(2) == 1 ? -3 : 3, 5);
    // A gun's position counts from the boat's lower left corner; adding that corner gives the
    // parent's space.
    return Hero::batchBullet->addChildAt(Bullet::BulletWithSpriteFrameName(frame),
                                         contentRect().origin() + gun->position() + scatter);
}

void Speedboat::addExplosion(Action* end) {
    addOneShot(this, "boom1_06.png", "baozha", size().center(), end);
}
