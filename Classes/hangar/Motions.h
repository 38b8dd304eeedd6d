#pragma once

// The ways in which things enter, settle and idle on the screens around the race.

#include "actions/Actions.h"

inline constexpr engine::Vec2 kSideways(1, 0);
inline constexpr engine::Vec2 kUpright(0, 1);

/// Half a second of ever smaller swings along `axis`, which end where they began.
engine::Action* wobble(engine::Vec2 axis);

/// A move by `offset` and back, of `seconds` each way.
engine::Action* thereAndBack(float seconds, engine::Vec2 offset);

/// Hides `node` now, shows it after `wait` and fades it in; `then` follows.
void appearLate(engine::Node* node, float wait, float fade, engine::Action* then = nullptr);

/// Brings `node` to where it stands from beyond the nearer of the top and bottom edges; `then` follows.
void slideIn(engine::Node* node, float seconds, engine::Action* then = nullptr);

/// Rocks a button for ever, like a boat at its mooring.
void rock(engine::Node* button);

/// Lets a ripple grow and fade over `seconds`, again and again, with a second's rest in between.
void spreadForever(engine::Node* ripple, float seconds, float fromScale, float toScale);

/// Fades in, stays a moment and fades out.
engine::Action* glimpse();

/// Sends a "+1" up from where it stands.
void launchPlusOne(engine::Node* plusOne);
