#include "Progress.h"

#include "Xml.h"
#include "core/Log.h"

#include <algorithm>
#include <span>

namespace {

std::nullopt_t refuse(const char* reason) {
    engine::logLine("progress file refused: %s", reason);
    return std::nullopt;
}

/// `field` starts out as zeros, one of which must remain. A missing name stays empty.
bool copyName(const TiXmlElement* element, std::span<char> field) {
    const std::string_view name = element && element->GetText() ? element->GetText() : "";
    if (name.size() >= field.size())
        return false;
    std::ranges::copy(name, field.begin());
    return true;
}

std::optional<structStory> readStory(TiXmlElement& element) {
    // A story that has lost some of its texts reads them as empty, and keeps the rest. Refusing the whole
    // file would bring back the package's, and so take every other story's progress from the player.
    auto fields = xml::children(element);
    fields.resize(kStoryFields, nullptr);

    structStory story;
    if (!copyName(fields[kTitleField], story.titleFrame) || !copyName(fields[kOpenField], story.openFrame) ||
        !copyName(fields[kClosedField], story.lockedFrame))
        return refuse("a frame name is too long");
    story.locked = xml::numberIn(fields[kLockedField]).value_or(0) != 0;
    story.levelCount = xml::numberIn(fields[kCountField]).value_or(0);
    story.clearedLevels =
        std::clamp(xml::numberIn(fields[kClearedField]).value_or(0), 0, std::max(story.levelCount, 0));
    return story;
}

} // namespace

std::optional<std::vector<structStory>> readStories(const std::string& text) {
    TiXmlDocument document;
    TiXmlElement* root = xml::parse(document, text, kProgressDepth);
    if (!root)
        return refuse("it is not well formed");

    std::vector<structStory> stories;
    for (TiXmlElement* element : xml::children(*root)) {
        const auto story = readStory(*element);
        if (!story)
            return std::nullopt;
        stories.push_back(*story);
    }
    return stories;
}

std::optional<std::map<int, std::vector<int>>> readLevelStars(const std::string& text) {
    TiXmlDocument document;
    TiXmlElement* root = xml::parse(document, text, kProgressDepth);
    if (!root)
        return refuse("it is not well formed");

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
