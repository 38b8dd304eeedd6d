/*
 * Compares a feat's count with a table of thresholds and sets the flag in `Chengjiu` of each
 * achievement it reaches.
 */
#include "Achievements.h"

#include "Chengjiu.h"

namespace {

struct Condition {
    Feat feat;
    int least;
};

/// By achievement index.
constexpr Condition kConditions[kAchievementCount] = {
    {Feat::Combo, 20},
    {Feat::ComboDistance, 20'000},
    {Feat::ComboDistance, 50'000},
    {Feat::ObstaclesHit, 5},
    {Feat::ObstaclesHit, 10},
    {Feat::Coins, 1'001},
    {Feat::Coins, 5'001},
    {Feat::Coins, 20'001},
    {Feat::Points, 11'001},
    {Feat::Points, 51'001},
    {Feat::Points, 101'001},
    {Feat::RivalsDestroyed, 5},
    {Feat::RivalsDestroyed, 20},
    {Feat::Coins, 10'001},
    {Feat::Coins, 100'001},
    {Feat::Coins, 100'001},
    {Feat::DaysPlayed, 5},
    {Feat::ObstaclesHit, 100},
    {Feat::RivalsDestroyed, 200},
};

} // namespace

void grantAchievements(Feat feat, int count) {
    // The table is not sorted by threshold, so the loop runs to the end: 10,001 coins reach
    // entries 5, 6 and 13. Flags are only set, so a later, smaller count takes nothing back.
    for (int index = 0; index < kAchievementCount; ++index) {
        if (kConditions[index].feat == feat && count >= kConditions[index].least)
            Chengjiu::isChengjiu[index] = 1;
    }
}
