/*
 * Creates bullets from picture files, tells when they have left the screen, and shows their hits.
 */
#include "Bullet.h"

#include "Engine.h"
#include "RaceEffects.h"
#include "River.h"

using namespace engine;

Bullet* Bullet::BulletWithSpriteName(const std::string& fileName) {
    return BulletWithSpriteFrame(TextureCache::shared().picture(fileName));
}

bool Bullet::isOffScreen() const {
    // At the top it is enough that the position has passed the edge; elsewhere the whole box must
    // be outside.
    return y() > kScreenHeight || !worldBox().intersects({0, 0, kScreenWidth, kScreenHeight});
}

void Bullet::showHit(Node* target, const std::string& frame) const {
    // The effect is placed in the target's own space: a bullet at x 300 that hits a target at 270
    // shows it 30 right of the centre.
    addOneShot(target, frame, "ehurt", target->size().center() + Vec2(x() - target->x(), 0), removeSelf());
}
