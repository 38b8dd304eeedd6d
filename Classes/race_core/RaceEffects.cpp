/*
 * Builds the looping and one-shot sprites, fades, swells and bar cuts of the race's display, and
 * computes how a trailing bar catches up.
 */
#include "RaceEffects.h"

#include "AnimationLibrary.h"
#include "Engine.h"

using namespace engine;

Sprite* addLooping(Node* parent, const std::string& frame, const std::string& loop, Vec2 position, int z) {
    Sprite* sprite = parent->addChildAt(Sprite::fromFrame(frame), position, z);
    sprite->run(forever(animation(loop)));
    return sprite;
}

Sprite* addOneShot(Node* parent, const std::string& frame, const std::string& once, Vec2 position,
                   Action* end, int z) {
    Sprite* sprite = parent->addChildAt(Sprite::fromFrame(frame), position, z);
    sprite->run(sequence(animation(once), end));
    return sprite;
}

Action* glimpse(float hold) {
    return sequence(fadeIn(0.2f), delay(hold), fadeOut(0.2f));
}

Action* swell(float seconds) {
    return sequence(scaleTo(seconds, 1.5f), scaleTo(seconds, 1.0f));
}

void setBarWidth(Sprite* bar, float width) {
    Rect shown = bar->textureRect();
    shown.width = width;
    bar->setTextureRect(shown);
}

float trailAfter(float shown, float health) {
    const bool falling = health < shown;
    // Closes a thirtieth of the gap: a bar at 100 with a health of 70 goes to 99.
    shown += (health - shown) / 30;
    // A share of the gap never quite reaches 0, so fixed steps help: 3 with a health of 0 becomes
    // 2.9, then 0.9 after both.
    if (falling && shown < 5)
        shown -= 1;
    if (falling && health <= 0)
        shown -= 1;
    return std::max(shown, 0.0f);
}
