#pragma once

#include "Price.h"
#include "scene/Sprite.h"

struct Boat {
    const char* name;
    Price price;
};

inline constexpr int kBoatCount = 6;

inline constexpr Boat kBoats[kBoatCount] = {
    {" 疾风 ", {500}},   {" 炽焰 ", {3000}},      {" 虹莱 ", {5000}},
    {" 圣光 ", {10000}}, {" 末路狂徒 ", {30000}}, {" 星河剃刀 ", {3999, Currency::Gems}},
};

/// Attack, health, defence and speed have a bar; steering has none.
inline constexpr int kStatBarCount = 4;

bool isBoatOwned(int boat);

/// Where a boat's body and lights lie on `shadow`, their parent.
engine::Vec2 boatBodyPosition(const engine::Node* shadow);

/// Cuts a bar's picture to the share of `fullWidth` that `statistic` fills.
void cutStatBar(engine::Sprite* bar, int statistic, float fullWidth);
