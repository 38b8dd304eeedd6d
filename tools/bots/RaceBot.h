#pragma once

#include "HeadlessHost.h"

#include <functional>

/// Plays the race, the tutorial run included. It looks at the river and changes nothing but through touches
/// and tilt. Dialogs are left to the caller: while one is up, or there is no race, the bot only lets time
/// pass.
class RaceBot {
public:
    enum class Temper {
        Careful,  ///< Dodges, jumps, shoots, and goes for items and gates.
        Reckless, ///< Steers into whatever hurts.
    };

    // Where a finger finds the race's controls.
    static constexpr engine::Vec2 kLeftButton{75, 82};
    static constexpr engine::Vec2 kRightButton{465, 82};
    static constexpr engine::Vec2 kWeaponButton{270, 48};
    static constexpr engine::Vec2 kDashButton{490, 420};
    static constexpr engine::Vec2 kPauseButton{499, 910};
    static constexpr engine::Vec2 kOpenWater{270, 400};

    explicit RaceBot(HeadlessHost& host, Temper temper = Temper::Careful) : m_host(host), m_temper(temper) {}

    /// Decides, acts, and runs exactly one frame.
    void playFrame();

    /// False when `done` has not come true within `seconds` of game time.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done, float seconds);

    /// Plays the tutorial run to its last touch; false when that did not work out.
    [[nodiscard]] bool finishTutorial();

    /// Steers into harm until a revive is offered; false when the boat stayed afloat.
    [[nodiscard]] bool wreck();

    // Single gestures, which take no time.
    void press(engine::Vec2 point);
    void swipeUp();
    void tiltOnce(int direction);

private:
    void answerTip();
    void race();
    int bestLane() const;

    HeadlessHost& m_host;
    Temper m_temper;
};
