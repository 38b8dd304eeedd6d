#include "Progress.h"

#include "LevelFile.h"
#include "Xml.h"
#include "core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>

namespace {

std::nullopt_t refuse(const std::string& reason) {
    engine::logLine("progress file refused: %s", reason.c_str());
    return std::nullopt;
}

/// `field` starts out as zeros. `completeStories` has made the name fit with one of them to spare.
void copyName(const TiXmlElement* element, std::span<char> field) {
    const std::string name = xml::textIn(element).value_or("");
    std::ranges::copy(std::string_view(name).substr(0, field.size() - 1), field.begin());
}

/// What a field holds where neither the player's file nor the package has it. A lost lock stays shut.
constexpr std::array<const char*, kStoryFields> kFieldDefaults{"", "", "", "1", "0", "0"};

/// Room for each name of `structStory`, with its closing zero.
constexpr std::array<size_t, kLockedField> kNameRoom{
    sizeof(structStory::titleFrame), sizeof(structStory::openFrame), sizeof(structStory::lockedFrame)};

/// The number that `text` wholly is, white space around it aside.
std::optional<long> wholeNumber(const char* text) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text ||
        !std::all_of(end, end + std::strlen(end), [](unsigned char c) { return std::isspace(c); }))
        return std::nullopt;
    return number;
}

/// The numbers that a field of `story` can hold. A lock is shut or open; a world has levels, no more than
/// the package gives it (as many as it has level files); and no more of them are won than it has.
std::pair<int, int> rangeOf(StoryField field, TiXmlElement& story, TiXmlElement* packaged) {
    const auto levels = [](TiXmlElement* of) {
        return of ? xml::numberIn(storyField(*of, kCountField)) : std::nullopt;
    };
    switch (field) {
    case kLockedField: return {0, 1};
    case kCountField: return {1, std::clamp(levels(packaged).value_or(kMostLevels), 1, kMostLevels)};
    default: return {0, levels(&story).value_or(0)};
    }
}

/// Whether `field` of `story` can hold `text`: the package's picture for that field of that world, with room
/// for its name, or a number within its range. A damaged lock that read as 0 would open a world, a count past
/// the world's levels would offer levels that are not there, a name without room would take the whole file
/// with it, a picture that the package lacks would leave the world's page empty, and another's would show
/// that world twice. Without a package any name with room for it is a picture, for there is none to tell it
/// from.
bool isReadable(StoryField field, const std::optional<std::string>& text, TiXmlElement& story,
                TiXmlElement* packaged) {
    if (!text)
        return false;
    if (field < kLockedField) {
        const TiXmlElement* picture = packaged ? storyField(*packaged, field) : nullptr;
        return text->size() < kNameRoom[field] && (!packaged || (picture && xml::textIn(picture) == text));
    }
    const auto number = wholeNumber(text->c_str());
    const auto [least, most] = rangeOf(field, story, packaged);
    return number && *number >= least && *number <= most;
}

structStory readStory(TiXmlElement& element) {
    structStory story;
    copyName(storyField(element, kTitleField), story.titleFrame);
    copyName(storyField(element, kOpenField), story.openFrame);
    copyName(storyField(element, kClosedField), story.lockedFrame);
    story.locked = xml::numberIn(storyField(element, kLockedField)).value_or(1) != 0;
    story.levelCount = xml::numberIn(storyField(element, kCountField)).value_or(0);
    story.clearedLevels = std::clamp(xml::numberIn(storyField(element, kClearedField)).value_or(0), 0,
                                     std::max(story.levelCount, 0));
    return story;
}

std::vector<structStory> storiesIn(TiXmlElement& root) {
    std::vector<structStory> stories;
    for (TiXmlElement* element : xml::children(root, kStoryName))
        stories.push_back(readStory(*element));
    return stories;
}

/// The world that a story element of the level file is for; 0 when it is for none, as when its id is no
/// whole number.
int worldOf(const TiXmlElement& story) {
    const char* text = story.Attribute(kStoryIdName);
    const auto id = text ? wholeNumber(text) : std::nullopt;
    return id && *id >= 1 && *id <= std::ssize(kWorlds) ? static_cast<int>(*id) : 0;
}

/// The levels of the worlds that there are. Everything else is read past, so that what the game writes of
/// it stays within the file's bound.
std::optional<LevelStars> levelStarsIn(TiXmlElement& root) {
    LevelStars byStory;
    for (const auto& [id, entry] : worldEntries(root)) {
        std::vector<int> levels;
        for (const TiXmlElement* level : entry.levels) {
            const auto stars = xml::numberIn(level);
            if (!stars)
                return refuse("a level has no star count");
            levels.push_back(std::clamp(*stars, 0, kMostStars));
        }
        byStory.emplace(id, std::move(levels));
    }
    return byStory;
}

/// Something in a progress file that the game does not know of.
struct Stranger {
    size_t room; ///< The bytes that it takes in the printed file.
    std::function<void()> leaveOut;
};

/// The attributes of `element`, other than one named `known`.
void addAttributes(TiXmlElement& element, std::vector<Stranger>& strangers, const std::string& known = {}) {
    for (const TiXmlAttribute* pair = element.FirstAttribute(); pair; pair = pair->Next()) {
        if (pair->NameTStr() != known) {
            strangers.push_back({xml::printedRoom(*pair),
                                 [&element, name = pair->NameTStr()] { element.RemoveAttribute(name); }});
        }
    }
}

/// The comments and processing instructions of `element` and, where it holds elements, its texts.
void addTexts(TiXmlElement& element, std::vector<Stranger>& strangers, bool holdsElements = true) {
    for (TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToComment() || child->ToUnknown() || (holdsElements && child->ToText()))
            strangers.push_back(
                {xml::printedRoom(*child), [&element, child] { element.RemoveChild(child); }});
    }
}

void addStranger(TiXmlElement& parent, TiXmlElement& element, std::vector<Stranger>& strangers) {
    strangers.push_back({xml::printedRoom(element), [&parent, &element] { parent.RemoveChild(&element); }});
}

/// `document`, the `file` that is named by its `root`, as the game writes it: whole where that keeps within
/// the bound. Otherwise `strangers`, the largest first, are left out until it does, and where what is left
/// is still too long, a document under `root` that `fill` gives what the game reads of it, and no more.
template <class Fill>
std::string printWithin(const TiXmlDocument& document, std::vector<Stranger> strangers, const char* file,
                        const char* root, Fill fill) {
    std::string text = xml::print(document);
    if (text.size() <= kProgressFormat.bytes)
        return text;
    const size_t whole = text.size();
    std::ranges::sort(strangers, std::greater(), &Stranger::room);
    auto stranger = strangers.begin();
    while (text.size() > kProgressFormat.bytes && stranger != strangers.end()) {
        // What is left out takes its room, unless it changes how its parent is laid out: printing again
        // tells.
        for (size_t left = text.size(); left > kProgressFormat.bytes && stranger != strangers.end();
             ++stranger) {
            left -= std::min(left, stranger->room);
            stranger->leaveOut();
        }
        text = xml::print(document);
    }
    engine::logLine("the %s would be %zu bytes, past its bound of %zu; what the game does not know of it is "
                    "left out, the largest first (%td left out)",
                    file, whole, kProgressFormat.bytes, stranger - strangers.begin());
    if (text.size() <= kProgressFormat.bytes)
        return text;
    TiXmlDocument known;
    fill(*known.InsertEndChild(TiXmlElement(root))->ToElement());
    return xml::print(known);
}

} // namespace

TiXmlElement* storyField(TiXmlElement& story, StoryField field) {
    return story.FirstChildElement(kStoryFieldNames[field]);
}

std::map<int, WorldEntry> worldEntries(TiXmlElement& root) {
    std::map<int, WorldEntry> entries;
    for (TiXmlElement* story : xml::children(root, kStoryName)) {
        const int id = worldOf(*story);
        if (!id || entries.contains(id))
            continue;
        auto levels = xml::children(*story, kLevelName);
        levels.resize(std::min(levels.size(), size_t(kMostLevels)));
        entries.emplace(id, WorldEntry{story, std::move(levels)});
    }
    return entries;
}

StoriesPutIn completeStories(TiXmlElement& root, TiXmlElement* packaged) {
    // A story or a field that a damaged file has lost takes the package's, and the rest keeps the player's.
    // Refusing the whole file would bring back the package's, and so take every other story's progress.
    auto stories = xml::children(root, kStoryName);
    const auto packagedStories =
        packaged ? xml::children(*packaged, kStoryName) : std::vector<TiXmlElement*>();
    const auto added = std::max(std::ssize(packagedStories) - std::ssize(stories), std::ptrdiff_t(0));
    for (auto story = packagedStories.end() - added; story != packagedStories.end(); ++story)
        stories.push_back(root.InsertEndChild(**story)->ToElement());

    // A story that the package lacks has neither pictures nor levels, and so no page.
    StoriesPutIn putIn{.stories = static_cast<int>(added)};
    if (packaged && stories.size() > packagedStories.size()) {
        putIn.leftOut = static_cast<int>(stories.size() - packagedStories.size());
        for (TiXmlElement* story : std::span(stories).subspan(packagedStories.size()))
            root.RemoveChild(story);
        stories.resize(packagedStories.size());
    }

    // The count comes before the won levels, which it bounds.
    constexpr StoryField kOrder[] = {kTitleField,  kOpenField,  kClosedField,
                                     kLockedField, kCountField, kClearedField};
    for (size_t place = 0; place < stories.size(); ++place) {
        TiXmlElement& story = *stories[place];
        TiXmlElement* packagedStory = place < packagedStories.size() ? packagedStories[place] : nullptr;
        for (const StoryField field : kOrder) {
            TiXmlElement* element = storyField(story, field);
            const auto held = xml::textIn(element);
            if (element && isReadable(field, held, story, packagedStory))
                continue;
            putIn.unreadable += held.has_value();
            const TiXmlElement* given = packagedStory ? storyField(*packagedStory, field) : nullptr;
            const auto givenText = xml::textIn(given);
            const std::string text =
                isReadable(field, givenText, story, packagedStory) ? *givenText : kFieldDefaults[field];
            if (!element)
                element = story.InsertEndChild(TiXmlElement(kStoryFieldNames[field]))->ToElement();
            element->Clear();
            if (!text.empty())
                element->InsertEndChild(TiXmlText(text));
        }
    }
    return putIn;
}

std::optional<std::vector<structStory>> readStories(const std::string& text, const std::string& packaged) {
    TiXmlDocument document;
    std::string fault;
    TiXmlElement* root = xml::parse(document, text, kProgressFormat, &fault);
    if (!root)
        return refuse(fault);

    // The file is read at every screen: what it lacks or cannot read is told of once, not at each read.
    static std::string lastTold;
    TiXmlDocument package;
    const StoriesPutIn putIn = completeStories(*root, xml::parse(package, packaged, kProgressFormat));
    if (text != lastTold && putIn.stories > 0)
        engine::logLine("the progress file lacks %d stories; the package's stand in for them", putIn.stories);
    if (text != lastTold && putIn.unreadable > 0)
        engine::logLine(
            "the progress file holds story fields that cannot be read (%d); the package's stand in",
            putIn.unreadable);
    if (text != lastTold && putIn.leftOut > 0)
        engine::logLine("the progress file holds %d stories that the package lacks; they are left out",
                        putIn.leftOut);
    lastTold = putIn.stories + putIn.unreadable + putIn.leftOut > 0 ? text : "";
    return storiesIn(*root);
}

std::optional<LevelStars> readLevelStars(const std::string& text) {
    TiXmlDocument document;
    std::string fault;
    TiXmlElement* root = xml::parse(document, text, kProgressFormat, &fault);
    return root ? levelStarsIn(*root) : refuse(fault);
}

std::string printStories(TiXmlDocument& document) {
    TiXmlElement& stories = *document.RootElement();
    std::vector<Stranger> strangers;
    addAttributes(stories, strangers);
    addTexts(stories, strangers);
    for (TiXmlElement* story : xml::children(stories)) {
        if (story->ValueStr() != kStoryName) {
            addStranger(stories, *story, strangers);
            continue;
        }
        addAttributes(*story, strangers);
        addTexts(*story, strangers);
        std::array<TiXmlElement*, kStoryFields> fields{};
        for (int field = 0; field < kStoryFields; ++field)
            fields[field] = storyField(*story, StoryField(field));
        for (TiXmlElement* field : xml::children(*story)) {
            if (std::ranges::find(fields, field) != fields.end()) {
                addAttributes(*field, strangers);
                addTexts(*field, strangers, false);
            } else
                addStranger(*story, *field, strangers);
        }
    }
    return printWithin(document, std::move(strangers), "story file", "stories", [&](TiXmlElement& root) {
        for (const structStory& story : storiesIn(*document.RootElement())) {
            TiXmlElement& element = *root.InsertEndChild(TiXmlElement(kStoryName))->ToElement();
            const std::array<std::string, kStoryFields> texts{story.titleFrame,
                                                              story.openFrame,
                                                              story.lockedFrame,
                                                              std::to_string(int(story.locked)),
                                                              std::to_string(story.clearedLevels),
                                                              std::to_string(story.levelCount)};
            for (int field = 0; field < kStoryFields; ++field) {
                TiXmlElement& text =
                    *element.InsertEndChild(TiXmlElement(kStoryFieldNames[field]))->ToElement();
                if (!texts[field].empty())
                    text.InsertEndChild(TiXmlText(texts[field]));
            }
        }
    });
}

std::string printLevelStars(TiXmlDocument& document) {
    TiXmlElement& stories = *document.RootElement();
    const auto known = levelStarsIn(stories).value_or(LevelStars());
    std::vector<Stranger> strangers;
    addAttributes(stories, strangers);
    addTexts(stories, strangers);
    const auto entries = worldEntries(stories);
    for (TiXmlElement* story : xml::children(stories)) {
        const auto entry =
            std::ranges::find(entries, story, [](const auto& world) { return world.second.story; });
        if (entry == entries.end()) {
            addStranger(stories, *story, strangers);
            continue;
        }
        addAttributes(*story, strangers, kStoryIdName);
        addTexts(*story, strangers);
        for (TiXmlElement* child : xml::children(*story)) {
            if (std::ranges::find(entry->second.levels, child) != entry->second.levels.end()) {
                addAttributes(*child, strangers);
                addTexts(*child, strangers, false);
            } else
                addStranger(*story, *child, strangers);
        }
    }
    return printWithin(document, std::move(strangers), "level file", "levels", [&](TiXmlElement& root) {
        for (const auto& [id, levels] : known) {
            TiXmlElement& story = *root.InsertEndChild(TiXmlElement(kStoryName))->ToElement();
            story.SetAttribute(kStoryIdName, id);
            for (const int stars : levels)
                xml::setNumber(*story.InsertEndChild(TiXmlElement(kLevelName))->ToElement(), stars);
        }
    });
}
