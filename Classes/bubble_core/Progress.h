#pragma once

// Readers of the two progress files. They work on texts alone, log what is wrong and then return nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kMostStars = 3;

/// How deep the elements of either progress file lie: the root, a story, and a field of it or a level.
inline constexpr int kProgressDepth = 3;

/// A story, which is one world of levels.
struct structStory {
    char titleFrame[255] = {};
    char openFrame[255] = {};   ///< The page picture while the story is open.
    char lockedFrame[258] = {}; ///< The page picture while it is locked.
    int clearedLevels = 0;      ///< Levels won at least once.
    int levelCount = 0;
    bool locked = false;
};

/// The children of a story element, which are known by their order alone.
enum StoryField {
    kTitleField,
    kOpenField,
    kClosedField,
    kLockedField,
    kClearedField,
    kCountField,
    kStoryFields
};

std::optional<std::vector<structStory>> readStories(const std::string& text);

/// By story number, the best star count of each unlocked level.
std::optional<std::map<int, std::vector<int>>> readLevelStars(const std::string& text);
