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
    if (const auto saved = files::read(path)) {
        if (read(*saved))
            return saved;
        files::setAside(path);
    }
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

/// Keeps the better star count, and tells whether this is the level's first win.
bool recordStars(TiXmlElement* level, int stars) {
    const auto stored = xml::numberIn(level);
    if (!stored || stars <= *stored)
        return false;
    xml::setNumber(*level, stars);
    return *stored <= 0;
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
    bool isFirstWin = false;
    const bool saved = rewrite(kLevelFile, readLevelStars, [&](TiXmlElement& root) {
        for (TiXmlElement* story : xml::children(root)) {
            if (xml::number(story->Attribute("id")) != storyId)
                continue;
            logLine("starNum: %d", stars);
            if (!recordStars(childAt(*story, levelId), stars))
                continue;
            isFirstWin = true;
            if (!isLastLevel)
                xml::setNumber(*story->InsertEndChild(TiXmlElement("item"))->ToElement(), 0);
        }
        return true;
    });
    if (saved && isFirstWin)
        SaveStoryConfigInfo();
    return saved;
}
