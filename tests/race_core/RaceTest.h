#pragma once

#include "RaceBot.h"
#include "ScreenTest.h"

/// A player in the race, with a bot at hand.
class RaceTest : public ScreenTest {
protected:
    using Phase = GameScene::Phase;

    /// Starts a race and waits for the end of its countdown.
    void beginRace();

    /// Goes straight into a new race, as `beginRace`.
    void raceAgain();

    static GameScene& race() { return *GameScene::gameLayer; }
    static Hero& boat() { return *GameScene::bird0; }
    static int boatY() { return static_cast<int>(boat().y()); }

    /// Runs frames on a river that is kept free of obstacles, gates, items and coins.
    void sail(int frames = 1);

    /// Sails until `condition` holds and returns the frames that took; fails after a minute.
    int framesUntil(const std::function<bool()>& condition);

    bool waitForPhase(Phase phase) {
        return player->waitUntil([=] { return race().phase() == phase; }, 120);
    }

    /// Takes all the boat's blood and waits for the revive offer.
    void sink();

    /// Presses the lane, dash and weapon buttons, swipes and tilts, and expects nothing to come of it.
    void expectControlsDead();

    std::optional<RaceBot> bot;
};
