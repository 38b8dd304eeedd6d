#pragma once

// Readers of the two progress files. They log what is wrong and then return nothing.

#include "io/SaxParser.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

inline constexpr int kMostStars = 3;

/// The most levels that a story can have: as many as two digits show.
inline constexpr int kMostLevels = 99;

/// How deep the elements of either progress file lie: the root, a story, and a field of it or a level.
inline constexpr int kProgressDepth = 3;

/// What either progress file can be. The game writes the story file at 1,389 bytes on a fresh start and 1,395
/// with every world open and every level won, and the level file at 340 and 2,506 bytes, a story's "id" being
/// the one attribute; a file larger than this bound, with all its room to spare, is no file of the game's.
inline constexpr engine::XmlBounds kProgressFormat{
    .deepest = kProgressDepth, .attributes = 1, .bytes = 32 << 10};

// The names of the entries of the progress files. Only elements of these names are entries: the n-th world
// is the n-th story element, and anything else in the files is read past and kept.

inline constexpr const char* kStoryName = "story";
inline constexpr const char* kLevelName = "item"; ///< A level of `levelConfig.xml`, in a story with an id.
inline constexpr const char* kStoryIdName = "id";

/// A story, which is one world of levels.
struct structStory {
    char titleFrame[255] = {};
    char openFrame[255] = {};   ///< The page picture while the story is open.
    char lockedFrame[258] = {}; ///< The page picture while it is locked.
    int clearedLevels = 0;      ///< Levels won at least once.
    int levelCount = 0;
    bool locked = false;

    bool operator==(const structStory&) const = default;
};

/// The fields of a story element.
enum StoryField {
    kTitleField,
    kOpenField,
    kClosedField,
    kLockedField,
    kClearedField,
    kCountField,
    kStoryFields
};

/// The names under which the game writes the fields of a story.
inline constexpr std::array<const char*, kStoryFields> kStoryFieldNames{
    "title", "openPicture", "lockedPicture", "locked", "won", "levels"};

/// The field of a story element; null when it has none.
TiXmlElement* storyField(TiXmlElement& story, StoryField field);

/// What `completeStories` has put in.
struct StoriesPutIn {
    int stories = 0;
    int unreadable = 0; ///< Fields whose text was there and could not be read.
    int leftOut = 0;    ///< Stories past the package's, which have been taken out.
};

/// Gives the stories under `root` the stories of `packaged` that they lack, and each story the fields that
/// it lacks, has emptied or cannot read (a name too long for its place, a picture other than the packaged
/// story's for that field, a number that is not one or lies outside its field's range), from the packaged
/// story at its place. Stories past the package's are taken out.
StoriesPutIn completeStories(TiXmlElement& root, TiXmlElement* packaged);

/// `packaged` is the package's text of the same file, which stands in for what `text` lacks.
std::optional<std::vector<structStory>> readStories(const std::string& text,
                                                    const std::string& packaged = {});

/// A world's entry in `levelConfig.xml`.
struct WorldEntry {
    TiXmlElement* story = nullptr;
    std::vector<TiXmlElement*> levels; ///< In level order.
};

/// The entries of the worlds under `root`, the root of a level file, by world number. A world's entry is the
/// first story element whose id is that number, read as a whole number as the story file's numbers are; its
/// levels are its first level elements, as many as a world can have. Nothing else in the file is an entry:
/// what reads, records a win in and saves the file goes by this alone.
std::map<int, WorldEntry> worldEntries(TiXmlElement& root);

/// By story number, the best star count of each unlocked level.
using LevelStars = std::map<int, std::vector<int>>;

/// Of the worlds that there are, and no more levels than a world can have.
std::optional<LevelStars> readLevelStars(const std::string& text);

// What the game saves of a progress file's `document`: the document as it stands, where that keeps within
// the bound, and otherwise what the game reads of it alone. The next start therefore reads all of it, and
// reads the same. The stories of a story file are complete.

std::string printStories(TiXmlDocument& document);
std::string printLevelStars(TiXmlDocument& document);
