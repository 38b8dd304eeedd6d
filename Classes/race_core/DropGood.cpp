/*
 * Keeps an obstacle's kind in its tag, which also selects its hit size, and runs its hit points
 * down to a single explosion.
 */
#include "DropGood.h"

#include "Engine.h"
#include "RaceEffects.h"

using namespace engine;

void DropGood::setType(Kind kind) {
    setTag(static_cast<int>(kind));
    attack = 50;
    hp = 10;
}

Rect DropGood::getRect() const {
    // The inset raises the lower edge and leaves the upper one in place: a rock of 90 by 90 keeps
    // only its top 34.
    const float inset = kind() == Kind::Rock ? 56 : 10;
    const Rect whole = Rect::around(position(), dropSize[tag() - static_cast<int>(Kind::SpeedStrip)]);
    return {whole.x, whole.y + inset, whole.width, whole.height - inset};
}

void DropGood::setHp(int delta) {
    hp += delta;
    // The flag is set only once the points have run out, so later hits on a destroyed obstacle end
    // here.
    if (hp > 0 || std::exchange(exploded, true))
        return;
    hp = 0;
    setVisible(false);
    explode();
}

void DropGood::explode() {
    addOneShot(parent(), "moca1.png", "baozha", position(), removeSelf());
}
