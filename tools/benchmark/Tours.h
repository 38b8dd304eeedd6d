#pragma once

// What the benchmark plays. All of it throws when the game does not go as expected.

#include "Player.h"
#include "TempDirectory.h"

/// A stretch of play that keeps the engine as busy as it gets.
struct BusyMoment {
    const char* name;
    Start start;

    /// Plays up to the moment, calls `begin`, and plays through it.
    void (*play)(Player& player, const std::function<void()>& begin);

    /// Puts the saved files that it needs into an empty directory.
    void (*prepare)(const TempDirectory& data) = [](const TempDirectory&) {};
};

std::vector<BusyMoment> busyBubbleMoments();
std::vector<BusyMoment> busyRaceMoments();

// From a game's first screen through its menus and some play, and back to where another round can begin.
void playBubbleRound(Player& player);
void playRaceRound(Player& player);

// The steps of a tour.
void require(bool holds, const std::string& what);
void reach(Player& player, const std::string& scene);
void tapThrough(Player& player, const std::string& picture, const std::string& scene);
