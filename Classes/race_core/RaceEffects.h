#pragma once

// Small pieces of show that several parts of the race put on.

#include "scene/Sprite.h"

/// Adds a sprite of `frame` to `parent`, playing the animation `loop` for ever.
engine::Sprite* addLooping(engine::Node* parent, const std::string& frame, const std::string& loop,
                           engine::Vec2 position, int z = 0);

/// Adds a sprite of `frame` to `parent`, which plays the animation `once` and then does `end`.
engine::Sprite* addOneShot(engine::Node* parent, const std::string& frame, const std::string& once,
                           engine::Vec2 position, engine::Action* end, int z = 0);

/// Hides `node` and returns it.
template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

/// Makes `node` fully transparent and returns it.
template <class T>
T* transparent(T* node) {
    node->setOpacity(0);
    return node;
}

/// Gives `node` an anchor and returns it.
template <class T>
T* anchored(T* node, engine::Vec2 anchor) {
    node->setAnchor(anchor);
    return node;
}

/// Mirrors `sprite` left to right and returns it.
template <class T>
T* flipped(T* sprite) {
    sprite->setFlipX(true);
    return sprite;
}

/// Fades in, stays for `hold` seconds and fades out.
engine::Action* glimpse(float hold);

/// Grows by half and shrinks back, each in `seconds`.
engine::Action* swell(float seconds);

/// Cuts a bar's picture off at `width`.
void setBarWidth(engine::Sprite* bar, float width);

/// What a trailing health bar that shows `shown` shows a frame later. It always reaches a `health` of 0.
float trailAfter(float shown, float health);
