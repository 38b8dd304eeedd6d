#pragma once

// Readers of level files. They work on texts alone and return nothing for one that they refuse.

#include "Board.h"
#include "io/SaxParser.h"

#include <optional>
#include <string>
#include <string_view>

/// The worlds in story order, as the level files and their folders are named.
inline constexpr std::array kWorlds{"Forest", "Desert", "Icemount", "Swamp", "Ocean", "Volcano"};

/// How deep the elements of a level file lie: the root, a cell, its list of flags and a flag.
inline constexpr int kLevelDepth = 4;

/// What a level file can be: a full board of 480 cells takes some 50 KB, and the root's name is the one
/// attribute.
inline constexpr engine::XmlBounds kLevelFormat{.deepest = kLevelDepth, .attributes = 1, .bytes = 256 << 10};

struct Level {
    int lowestRow = 0; ///< "MinCol" in the file.
    int topRow = 0;    ///< "MaxCol" in the file; from 1 to 58, since the ceiling needs the row above it.
    std::vector<tagBubble> cells; ///< In file order; none lies above `topRow`.
};

/// Reads a decoded level, and logs why it refuses one.
std::optional<Level> readLevel(const std::string& text);

/// Decodes one unbroken, padded run of base64.
std::optional<std::string> base64Decode(std::string_view text);
