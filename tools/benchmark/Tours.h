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

/// A progress file that the game reads as it starts, and what it puts in the data directory.
struct ProgressFile {
    const char* name;
    void (*prepare)(const TempDirectory& data);
};

/// The package's progress files, and the worst that can stand in their place: as long as their format lets
/// them be, in the shapes that cost the most.
std::vector<ProgressFile> progressFilesAtTheirBound();

/// The player database at its bound: the game's table filled with rows, the player's last, so that the start
/// checks every page and reads past every row.
ProgressFile databaseAtItsBound();

/// The player database at its bound with no free page and the player's row on a full one, so that a
/// purchase cannot be saved in the file.
ProgressFile databaseAtItsBoundWithAFullPage();

/// From the world page, a purchase in the store, which is saved as the store closes.
void buyInTheStore(Player& player);

/// From the bubble game's logo to the first world's level page.
void startToLevelPage(Player& player);

// From a game's first screen through its menus and some play, and back to where another round can begin.
void playBubbleRound(Player& player);
void playRaceRound(Player& player);

// The steps of a tour.
void require(bool holds, const std::string& what);
void reach(Player& player, const std::string& scene);
void tapThrough(Player& player, const std::string& picture, const std::string& scene);
