#include "XmlManager.h"

#include "Xml.h"
#include "core/Log.h"
#include "io/Files.h"

#include <filesystem>

using namespace engine;

namespace {

constexpr const char* kStoryFile = "storyConfig.xml";
constexpr const char* kLevelFile = "levelConfig.xml";

/// Also true for a file that cannot be read just now, which may hold progress and must not be replaced.
bool isTaken(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// The text of a progress file, which `read` accepts. Where no copy can be made, the package's text serves.
template <class Reader>
std::optional<std::string> load(const char* name, Reader read) {
    const std::string path = files::writablePath() + name;
    const auto saved = files::read(path);
    if (saved && read(*saved))
        return saved;
    if (std::error_code ignored; saved || std::filesystem::is_directory(path, ignored))
        files::setAside(path);
    XmlManager::copyData(name);
    auto text = isTaken(path) ? files::read(path) : files::readAsset(name);
    if (text && read(*text))
        return text;
    logLine("Load File Error!");
    return std::nullopt;
}

/// Hands the root of a progress file to `edit`, and saves the file if that returns true.
template <class Reader, class Edit>
bool rewrite(const char* name, Reader read, Edit edit) {
    const auto text = load(name, read);
    TiXmlDocument document;
    return text && edit(*xml::parse(document, *text)) &&
           files::write(files::writablePath() + name, xml::print(document));
}

/// The child at `position`, counted from 1; null when there is none.
TiXmlElement* childAt(TiXmlElement& parent, int position) {
    const auto children = xml::children(parent);
    return position >= 1 && position <= std::ssize(children) ? children[position - 1] : nullptr;
}

template <class Edit>
bool rewriteStory(int storyId, Edit edit) {
    return rewrite(kStoryFile, readStories, [&](TiXmlElement& root) {
        TiXmlElement* story = childAt(root, storyId);
        if (story)
            edit(xml::children(*story));
        return story != nullptr;
    });
}

/// The story's won levels as its file has them now.
int storedWins(int storyId) {
    const auto text = load(kStoryFile, readStories);
    const auto stories = text ? *readStories(*text) : std::vector<structStory>();
    return storyId >= 1 && storyId <= std::ssize(stories) ? stories[storyId - 1].clearedLevels : 0;
}

void unlockLevels(TiXmlElement& story, int count) {
    for (auto listed = std::ssize(xml::children(story)); listed < count; ++listed)
        xml::setNumber(*story.InsertEndChild(TiXmlElement("item"))->ToElement(), 0);
}

} // namespace

XmlManager* XmlManager::shareXmlManager() {
    if (!xmlManager)
        xmlManager = new XmlManager;
    return xmlManager;
}

const structStory* XmlManager::currentStory() const {
    return storyId >= 1 && storyId <= std::ssize(stories) ? &stories[storyId - 1] : nullptr;
}

bool XmlManager::isFileExist(const char* name) {
    return name && files::exists(files::writablePath() + name);
}

void XmlManager::copyData(const char* name) {
    if (!name || isTaken(files::writablePath() + name))
        return;
    if (const auto content = files::readAsset(name))
        files::write(files::writablePath() + name, *content);
}

bool XmlManager::SetStoryInfo() {
    stories.clear();
    const auto text = load(kStoryFile, readStories);
    if (text)
        stories = *readStories(*text);
    return text.has_value();
}

bool XmlManager::SetLevelInfo() {
    levelStars.clear();
    const auto text = load(kLevelFile, readLevelStars);
    if (!text)
        return false;
    const auto byStory = *readLevelStars(*text);
    if (!byStory.contains(storyId))
        return false;

    levelStars = byStory.at(storyId);
    for (const int stars : levelStars)
        logLine("item:%d", stars);
    return true;
}

bool XmlManager::openTheStory() {
    return rewriteStory(storyId, [](const auto& fields) { xml::setNumber(*fields[kLockedField], 0); });
}

bool XmlManager::SaveStoryConfigInfo() {
    return rewriteStory(storyId, [](const auto& fields) {
        const int cleared = *xml::numberIn(fields[kClearedField]);
        if (cleared < xml::numberIn(fields[kCountField]))
            xml::setNumber(*fields[kClearedField], cleared + 1);
    });
}

bool XmlManager::SaveLevelConfigInfo(int stars) {
    if (stars < 1 || stars > kMostStars)
        return false;
    levelStars.clear();

    const bool isLastLevel = currentStory() && levelId == currentStory()->levelCount;

    // A crash between the two saves, or the loss of one file, leaves the files at odds. Each is therefore
    // brought up to this win by itself, or the next level could stay locked for good.
    const int wins = storedWins(storyId);
    bool isRecorded = false;
    const bool saved = rewrite(kLevelFile, readLevelStars, [&](TiXmlElement& root) {
        for (TiXmlElement* story : xml::children(root)) {
            if (xml::number(story->Attribute("id")) != storyId)
                continue;
            logLine("starNum: %d", stars);
            if (levelId - 1 <= wins)
                unlockLevels(*story, levelId);
            if (TiXmlElement* level = childAt(*story, levelId)) {
                isRecorded = true;
                xml::setNumber(*level, std::max(*xml::numberIn(level), stars));
                unlockLevels(*story, isLastLevel ? levelId : levelId + 1);
            }
        }
        return true;
    });
    if (saved && isRecorded && wins < levelId)
        SaveStoryConfigInfo();
    return saved;
}
