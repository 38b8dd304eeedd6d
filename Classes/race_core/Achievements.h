#pragma once

#include <array>

inline constexpr int kAchievementCount = 19;

/// The coins that each achievement pays, by index.
inline constexpr std::array<int, kAchievementCount> kAchievementRewards = {
    100, 200, 500, 100, 500, 100, 1000, 5000, 200, 2000, 10000, 100, 500, 200, 500, 2000, 500, 200, 500};

/// What a race counts towards achievements.
enum class Feat { Combo, ComboDistance, ObstaclesHit, Coins, Points, RivalsDestroyed, DaysPlayed };

/// Marks as reached every achievement that `count` of `feat` earns. The race announces and pays them later.
void grantAchievements(Feat feat, int count);
