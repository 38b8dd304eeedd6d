#include "Progress.h"

#include "Xml.h"
#include "core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

std::nullopt_t refuse(const char* reason) {
    engine::logLine("progress file refused: %s", reason);
    return std::nullopt;
}

/// `field` starts out as zeros. `completeStories` has made the name fit with one of them to spare.
void copyName(const TiXmlElement* element, std::span<char> field) {
    const std::string_view name = element && element->GetText() ? element->GetText() : "";
    std::ranges::copy(name.substr(0, field.size() - 1), field.begin());
}

/// What a field holds where neither the player's file nor the package has it. A lost lock stays shut.
constexpr std::array<const char*, kStoryFields> kFieldDefaults{"", "", "", "1", "0", "0"};

/// Room for each name of `structStory`, with its closing zero.
constexpr std::array<size_t, kLockedField> kNameRoom{
    sizeof(structStory::titleFrame), sizeof(structStory::openFrame), sizeof(structStory::lockedFrame)};

/// Whether `text` is wholly a decimal number, white space around it aside.
bool isNumber(const char* text) {
    char* end = nullptr;
    std::strtol(text, &end, 10);
    return end != text &&
           std::all_of(end, end + std::strlen(end), [](unsigned char c) { return std::isspace(c); });
}

/// Whether `field` can hold `text`: a name with room for it, or a number. A damaged lock that read as 0 would
/// open a world, and a name without room would take the whole file with it.
bool isReadable(StoryField field, const char* text) {
    if (!text)
        return false;
    return field < kLockedField ? std::strlen(text) < kNameRoom[field] : isNumber(text);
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

} // namespace

TiXmlElement* storyField(TiXmlElement& story, StoryField field) {
    return story.FirstChildElement(kStoryFieldNames[field]);
}

StoriesPutIn completeStories(TiXmlElement& root, TiXmlElement* packaged) {
    // A story or a field that a damaged file has lost takes the package's, and the rest keeps the player's.
    // Refusing the whole file would bring back the package's, and so take every other story's progress.
    auto stories = xml::children(root);
    const auto packagedStories = packaged ? xml::children(*packaged) : std::vector<TiXmlElement*>();
    const auto added = std::max(std::ssize(packagedStories) - std::ssize(stories), std::ptrdiff_t(0));
    for (auto story = packagedStories.end() - added; story != packagedStories.end(); ++story)
        stories.push_back(root.InsertEndChild(**story)->ToElement());

    StoriesPutIn putIn{.stories = static_cast<int>(added)};
    for (size_t place = 0; place < stories.size(); ++place) {
        for (int field = 0; field < kStoryFields; ++field) {
            TiXmlElement* element = storyField(*stories[place], StoryField(field));
            if (element && isReadable(StoryField(field), element->GetText()))
                continue;
            putIn.unreadable += element && element->GetText();
            const TiXmlElement* given = place < packagedStories.size()
                                            ? storyField(*packagedStories[place], StoryField(field))
                                            : nullptr;
            const char* text = given && isReadable(StoryField(field), given->GetText())
                                   ? given->GetText()
                                   : kFieldDefaults[field];
            if (!element)
                element = stories[place]->InsertEndChild(TiXmlElement(kStoryFieldNames[field]))->ToElement();
            element->Clear();
            if (*text)
                element->InsertEndChild(TiXmlText(text));
        }
    }
    return putIn;
}

std::optional<std::vector<structStory>> readStories(const std::string& text, const std::string& packaged) {
    TiXmlDocument document;
    TiXmlElement* root = xml::parse(document, text, kProgressDepth);
    if (!root)
        return refuse("it is not well formed, or nests deeper than its format");

    // The file is read at every screen: what it lacks or cannot read is told of once, not at each read.
    static std::string lastTold;
    TiXmlDocument package;
    const StoriesPutIn putIn = completeStories(*root, xml::parse(package, packaged, kProgressDepth));
    if (text != lastTold && putIn.stories > 0)
        engine::logLine("the progress file lacks %d stories; the package's stand in for them", putIn.stories);
    if (text != lastTold && putIn.unreadable > 0)
        engine::logLine(
            "the progress file holds story fields that cannot be read (%d); the package's stand in",
            putIn.unreadable);
    lastTold = putIn.stories + putIn.unreadable > 0 ? text : "";
    std::vector<structStory> stories;
    for (TiXmlElement* element : xml::children(*root))
        stories.push_back(readStory(*element));
    return stories;
}

std::optional<std::map<int, std::vector<int>>> readLevelStars(const std::string& text) {
    TiXmlDocument document;
    TiXmlElement* root = xml::parse(document, text, kProgressDepth);
    if (!root)
        return refuse("it is not well formed, or nests deeper than its format");

    std::map<int, std::vector<int>> byStory;
    for (TiXmlElement* story : xml::children(*root)) {
        if (!story->Attribute("id"))
            return refuse("a story has no id");
        std::vector<int> levels;
        for (const TiXmlElement* level : xml::children(*story)) {
            const auto stars = xml::numberIn(level);
            if (!stars)
                return refuse("a level has no star count");
            levels.push_back(std::clamp(*stars, 0, kMostStars));
        }
        byStory.emplace(xml::number(story->Attribute("id")), std::move(levels));
    }
    return byStory;
}
