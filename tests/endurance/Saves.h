#pragma once

#include "Options.h"
#include "TempDirectory.h"

#include <map>

/// What the player has saved before a test starts.
enum class Saves {
    None,
    Rich,    ///< Full wallets and stocks, the tutorial done, and all but the last world played through.
    Highest, ///< As `Rich`, but edited by hand: every count is the highest integer.
    Lowest,  ///< Likewise, the lowest.
};

/// Writes the files of both games, and leaves the games' globals alone.
void writeSaves(const TempDirectory& data, Saves saves);

/// For a repeatable run on a small surface, which is quick to draw. Stops the clock.
Options repeatableOptions(const Start& start, const TempDirectory& data);

/// The bytes of each regular file, by name.
using FileContents = std::map<std::string, std::string>;
FileContents contentsOf(const TempDirectory& data);

/// The lines of `log` that say that something went wrong.
std::string complaintsIn(const std::string& log);
