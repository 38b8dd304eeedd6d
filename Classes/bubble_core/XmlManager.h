#pragma once

#include "Progress.h"

/// The player's progress through the stories and their levels, and the level that is being played.
///
/// Progress lies in "storyConfig.xml" and "levelConfig.xml" in the writable directory. Each is copied from
/// the package when first needed, and again after a damaged one has been set aside. Where a damaged one can
/// be neither set aside nor removed, the package's text stands in for it until a change is saved. One that
/// cannot be read at all is never written over; the package's text stands in for it while the process runs.
class XmlManager {
public:
    static XmlManager* shareXmlManager();

    int storyId = 1; ///< The current story, counted from 1.
    int levelId = 1; ///< The current level of that story, counted from 1.
    std::vector<structStory> stories;
    std::vector<int> levelStars; ///< The best star count of each unlocked level of the current story.

    /// Null when `storyId` lies outside `stories`.
    const structStory* currentStory() const;

    /// True when the writable directory has a readable file `name`.
    static bool isFileExist(const char* name);

    /// Copies a package file into the writable directory, unless something lies there under its name.
    static void copyData(const char* name);

    /// Reads `stories` anew; false leaves it empty.
    bool SetStoryInfo();

    /// Reads `levelStars` anew; false leaves it empty.
    bool SetLevelInfo();

    // These change the files and not `stories`. True means saved; a change that cannot be written is kept,
    // read back in its place, and written by `savePending`.

    /// Unlocks the current story.
    bool openTheStory();

    /// Unlocks the current story only if the unlock reaches the disk now, for an unlock that is paid for:
    /// false changes nothing, and leaves what was unsaved before to the next save point.
    bool openTheStoryForGood();

    /// Counts one more won level for the current story, up to its level count.
    bool SaveStoryConfigInfo();

    /// Records a win of the current level with 1 to 3 stars, and empties `levelStars`. A first win unlocks
    /// the next level, and a win of a story's last level the next story.
    bool SaveLevelConfigInfo(int stars);

    /// Writes the changes that could not be written before; true when none is left. A save point: every
    /// change of screen, the move to the background and the title's back key.
    static bool savePending();

private:
    XmlManager() = default;

    static inline XmlManager* xmlManager = nullptr;
};
