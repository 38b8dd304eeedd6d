#pragma once

#include "Launch.h"

#include <variant>

/// The Resources folder of the tree that this program was built from.
std::string defaultResources();

/// What the command line can choose.
struct Options {
    Start start = {};
    std::string dataDirectory = {}; ///< Empty for the user's own, under the XDG data directory.
    std::string resources = defaultResources();
    std::optional<engine::Size> size = {}; ///< Of the surface, in pixels.
    std::optional<long> seed = {};
    std::string catalogueHost = {};

    /// The options, applied; or the exit code once the help or one line on what is wrong has been printed.
    static std::variant<Options, int> fromCommandLine(const std::string& description, int argc, char** argv);

    /// Hands directories, seed and settings to the library, creating the data directory if need be.
    /// Returns what is wrong, if anything.
    std::optional<std::string> apply() const;
};
