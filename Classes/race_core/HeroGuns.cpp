/*
 * Fires the player's volleys, flies the shots and settles their hits. initBullet must run first,
 * with the boat already on its parent, because the bullet layer goes there and startFiring lights
 * a flash made there. While the guns are on, bulletLogic counts down to a volley and tests the
 * visible shots. bulletPos moves them and does not depend on the guns being on. Both work on
 * bulletArray, and a shot's tag carries its heading from shoot to bulletPos.
 */
#include "Hero.h"

#include "Engine.h"
#include "GameScene.h"
#include "HeroType.h"

#include <ranges>

using namespace engine;

namespace {

constexpr int kVolleyInterval = 12;
constexpr float kBulletSpeed = 6;
constexpr int kFlashOpacity = 225;
constexpr Vec2 kSecondGun(30, -20);

/// The types from here on carry two guns, which sit as those of the last type do.
constexpr int kFirstTwinGunType = 3;
constexpr int kLastType = 5;

} // namespace

void Hero::initBullet() {
    batchBullet = parent()->addChild(Layer::create(), 5);
    const int type = HeroType::heroType;
    const int gunStyle = randomBelow(kGunStyles);
    gunFlash1 = addGunFlash(gunStyle, gunPos[type < kFirstTwinGunType ? type : kLastType]);
    // Made for every type, so that switchGunsOff can darken both flashes without asking which boat
    // it is.
    gunFlash2 = addGunFlash(gunStyle, kSecondGun);
}

void Hero::startFiring(int frames) {
    firing = gunsOn = true;
    fireFrames = frames;
    gunFlash1->setOpacity(kFlashOpacity);
    if (HeroType::heroType == kLastType)
        gunFlash2->setOpacity(kFlashOpacity);
}

void Hero::switchGunsOff() {
    gunsOn = false;
    gunFlash1->setOpacity(0);
    gunFlash2->setOpacity(0);
}

void Hero::bulletLogic() {
    if (!gunsOn)
        return;
    // Once the race is over no new volley starts, but shots in flight can still hit.
    if (GameScene::isOver) {
        fireDelay = kVolleyInterval;
    } else if (--fireDelay <= 0) {
        fireDelay = kVolleyInterval;
        fireVolley();
    }
    for (Bullet* bullet : bulletArray | std::views::reverse) {
        if (bullet->isVisible())
            strike(*bullet);
    }
}

void Hero::fireVolley() {
    const auto shootPair = [this](int first, int second) {
        shoot(gunFlash1, first);
        shoot(gunFlash2, second);
    };

    switch (HeroType::heroType) {
    case 0: shoot(gunFlash1, 0); break;
    case 1:
        for (const int heading : {15, 345, spread + 45, 315 - spread})
            shoot(gunFlash1, heading);
        // Heading -1 drifts about 0.1 to the left per step; only the picture is put upright.
        shoot(gunFlash1, -1)->setRotation(0);
        turnSpread(5, 45);
        break;
    case 2:
        for (const int quarter : {0, 90, 180, 270})
            shoot(gunFlash1, spread + quarter);
        turnSpread(20, 360);
        break;
    // The pattern also turns between the pairs: from spread 0 they go at 0, 50 and 305, and the
    // next volley starts at 15. The third volley brings it back to 0.
    case 3:
        shootPair(spread, -spread);
        turnSpread(5, 45);
        shootPair(spread + 45, spread + 45);
        turnSpread(5, 45);
        shootPair(315 - spread, 315 - spread);
        turnSpread(5, 45);
        break;
    default:
        for (const int quarter : {0, 90, 180, 270}) {
            shootPair(spread + quarter, spread + quarter);
            turnSpread(20, 360);
        }
    }
}

Bullet* Hero::shoot(const Sprite* gun, int heading) {
    Bullet* bullet = shootFrom(gun, bullet_image[HeroType::heroType]);
    bullet->setTag(heading);
    bullet->setRotation(static_cast<float>(heading));
    return bulletArray.emplace_back(bullet);
}

// Steps of 5 with period 45 run from 0 to 40 and then return to 0, as 45 is not below the period.
void Hero::turnSpread(int degrees, int period) {
    spread = spread + degrees < period ? spread + degrees : 0;
}

void Hero::strike(Bullet& bullet) const {
    GameScene& race = *GameScene::gameLayer;
    // The first hit hides the bullet and so fails all later tests: one shot damages one target at
    // most, in the order boss, rivals, obstacles.
    const auto hits = [&](const Node& target, const Rect& rect) {
        const bool hit = bullet.isVisible() && target.isVisible() && rect.intersects(bullet.getRect());
        if (hit)
            bullet.setVisible(false);
        return hit;
    };

    if (race.bossActive && hits(*race.bossSprite, race.bossRect())) {
        race.setBlood(static_cast<float>(-attack));
        bullet.explode0(race.bossSprite);
    }
    for (Platform* rival : race.platformArray) {
        if (hits(*rival, rival->getRect())) {
            rival->setBlood(-attack);
            bullet.explode0(rival);
        }
    }
    for (DropGood* obstacle : race.dropArray) {
        if (obstacle->kind() != DropGood::Kind::SpeedStrip && hits(*obstacle, obstacle->getRect())) {
            obstacle->setHp(-attack);
            bullet.explode(obstacle);
        }
    }
}

void Hero::bulletPos() {
    for (Bullet* bullet : bulletArray) {
        const float heading = radians(static_cast<float>(bullet->tag()));
        // Heading 0 is straight up and 90 is to the right, so a tag of 90 adds (6, 0).
        bullet->setPosition(bullet->position() + Vec2(std::sin(heading), std::cos(heading)) * kBulletSpeed);
    }
    removeActors(bulletArray, std::mem_fn(&Bullet::isOffScreen));
}
