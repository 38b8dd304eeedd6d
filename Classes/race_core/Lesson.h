#pragma once

/// How far the tutorial is. Most lessons have three states in a row: due (its things are laid out next),
/// coming (they are on their way to the boat) and tip (the race is frozen until a touch).
enum class Lesson {
    NotBegun = 0,
    Steering = 2, ///< Tilt, the two lane buttons and the jump.
    CoinsComing,
    CoinsTip,
    GatesDue,
    GatesComing,
    GatesTip,
    CombosDue,
    CombosComing,
    CombosTip,
    ObstaclesDue,
    ObstaclesComing,
    ObstaclesTip,
    Rival,
    PotionsComing,
    PotionsTip,
    ShieldsDue,
    ShieldsComing,
    ShieldsTip,
    Shielded,
    Dash,
    WeaponTip = 100,
    Firing,
    Finale,
};

/// The lane button whose lesson is due or open.
enum class ButtonLesson { None, Left, Right };

enum class RivalLesson { NotSent, Tip, Coming, Gone };
