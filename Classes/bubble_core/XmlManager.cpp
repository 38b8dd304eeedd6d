#include "XmlManager.h"

#include "Xml.h"
#include "core/Log.h"
#include "io/Files.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace engine;

namespace {

constexpr const char* kStoryFile = "storyConfig.xml";
constexpr const char* kLevelFile = "levelConfig.xml";

/// Also true for a file that cannot be read just now, which may hold progress and must not be replaced.
bool isTaken(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// The player's stories, with the package's standing in for what the player's file lacks.
std::optional<std::vector<structStory>> readPlayerStories(const std::string& text) {
    return readStories(text, files::readAsset(kStoryFile).value_or(""));
}

/// Texts that could not be written, by path, until a save point writes them. Reads take them first, so that
/// nothing of the player's is lost while the process lives.
std::map<std::string, std::string> g_unsaved;

/// The package's texts, by path, standing in for damaged files that could be neither set aside nor removed.
/// Such a file would otherwise be read and refused at every screen. A change of the file takes over.
std::map<std::string, std::string> g_standIns;

/// Files that are there and could not be read. They may hold the player's progress and be readable at a
/// later start, so nothing is ever written over them: the progress of this process lasts while it runs.
std::set<std::string> g_unreadable;

/// Paths with texts that a reader has refused, so that each damaged file is complained of once.
std::set<std::pair<std::string, std::string>> g_refused;

template <class Reader>
bool isSound(const std::string& path, const std::string& text, Reader read) {
    if (g_refused.contains({path, text}))
        return false;
    if (text.size() > kProgressFormat.bytes) {
        // The read stops one byte past the bound, so the file itself tells how long it is.
        std::error_code unknown;
        logLine("progress file refused: %s is %ju bytes, longer than the %zu that a progress file may be",
                path.c_str(), std::filesystem::file_size(path, unknown), kProgressFormat.bytes);
    } else if (read(text)) {
        return true;
    }
    g_refused.emplace(path, text);
    return false;
}

/// The text of a progress file, which `read` accepts. Where no copy can be made, the package's text serves.
template <class Reader>
std::optional<std::string> load(const char* name, Reader read) {
    const std::string path = files::writablePath() + name;
    if (const auto unsaved = g_unsaved.find(path); unsaved != g_unsaved.end())
        return unsaved->second;
    if (const auto standIn = g_standIns.find(path); standIn != g_standIns.end())
        return standIn->second;
    const size_t refusedBefore = g_refused.size();
    const auto saved = files::read(path, kProgressFormat.bytes);
    if (saved && isSound(path, *saved, read))
        return saved;

    const auto packaged = files::readAsset(name);
    std::error_code ignored;
    if (!saved && isTaken(path) && !std::filesystem::is_directory(path, ignored) && packaged &&
        isSound(path, *packaged, read)) {
        logLine("%s cannot be read; it is kept as it is, and the package's copy stands in for it",
                path.c_str());
        g_unreadable.insert(path);
        g_standIns[path] = *packaged;
        return packaged;
    }

    // A copy of a damaged package holds nothing of the player's. Setting it aside would only make the next
    // load copy it again, and so pile up copies without end.
    const bool isToSetAside = (saved && saved != packaged) || std::filesystem::is_directory(path, ignored);
    if (isToSetAside && !files::setAside(path) && packaged && isSound(path, *packaged, read)) {
        // The damaged file stays for a later start to set aside, and is not read again in this one.
        logLine("%s stays damaged; the package's copy stands in for it", path.c_str());
        g_standIns[path] = *packaged;
        return packaged;
    }
    XmlManager::copyData(name);
    auto text = isTaken(path) ? files::read(path, kProgressFormat.bytes) : packaged;
    if (text && isSound(path, *text, read))
        return text;
    if (!text || g_refused.size() > refusedBefore)
        logLine("Load File Error!");
    return std::nullopt;
}

/// What becomes of a change that cannot be written now.
enum class Unwritten {
    Kept,    ///< It lasts in memory, and the next save point writes it.
    Dropped, ///< It is undone, and what was unsaved before stays as it was.
};

/// Hands the root of a progress file to `edit`, and saves the file as `print` writes it if that returns true.
template <class Reader, class Edit>
bool rewrite(const char* name, Reader read, std::string (*print)(TiXmlDocument&), Edit edit,
             Unwritten unwritten = Unwritten::Kept) {
    const auto text = load(name, read);
    TiXmlDocument document;
    if (!text || !edit(*xml::parse(document, *text, kProgressFormat)))
        return false;
    const std::string path = files::writablePath() + name;
    auto earlier = g_unsaved.extract(path);
    auto standIn = g_standIns.extract(path);
    g_unsaved[path] = print(document);
    XmlManager::savePending();
    const bool isSaved = !g_unsaved.contains(path);
    if (!isSaved && unwritten == Unwritten::Dropped) {
        g_unsaved.erase(path);
        g_unsaved.insert(std::move(earlier));
        g_standIns.insert(std::move(standIn));
    }
    return isSaved;
}

/// The child named `name` at `position` among those of its name, counted from 1; null when there is none.
TiXmlElement* childAt(TiXmlElement& parent, int position, const char* name) {
    const auto children = xml::children(parent, name);
    return position >= 1 && position <= std::ssize(children) ? children[position - 1] : nullptr;
}

/// Hands a story to `edit`, once what a damaged file has lost of its stories is put back.
template <class Edit>
bool rewriteStory(int storyId, Edit edit, Unwritten unwritten = Unwritten::Kept) {
    return rewrite(
        kStoryFile, readPlayerStories, printStories,
        [&](TiXmlElement& root) {
            TiXmlDocument package;
            completeStories(root,
                            xml::parse(package, files::readAsset(kStoryFile).value_or(""), kProgressFormat));
            TiXmlElement* story = childAt(root, storyId, kStoryName);
            if (!story)
                return false;
            edit(*story);
            return true;
        },
        unwritten);
}

/// Sets the story's won levels to what `wins` makes of the present count, within 0 and its level count.
template <class Wins>
bool setWins(int storyId, Wins wins) {
    return rewriteStory(storyId, [&](TiXmlElement& story) {
        TiXmlElement& won = *storyField(story, kClearedField);
        const int count = std::max(xml::numberIn(storyField(story, kCountField)).value_or(0), 0);
        const int cleared = std::clamp(xml::numberIn(&won).value_or(0), 0, count);
        xml::setNumber(won, std::clamp(wins(cleared), 0, count));
    });
}

bool openStory(int storyId, Unwritten unwritten = Unwritten::Kept) {
    return rewriteStory(
        storyId, [](TiXmlElement& story) { xml::setNumber(*storyField(story, kLockedField), 0); }, unwritten);
}

/// The story's won levels as its file has them now.
int storedWins(int storyId) {
    const auto text = load(kStoryFile, readPlayerStories);
    const auto stories = text ? *readPlayerStories(*text) : std::vector<structStory>();
    return storyId >= 1 && storyId <= std::ssize(stories) ? stories[storyId - 1].clearedLevels : 0;
}

/// Gives the world's entry levels up to `count`, and no more than a world can have.
void unlockLevels(WorldEntry& entry, int count) {
    while (std::ssize(entry.levels) < std::min(count, kMostLevels)) {
        TiXmlElement& level = *entry.story->InsertEndChild(TiXmlElement(kLevelName))->ToElement();
        xml::setNumber(level, 0);
        entry.levels.push_back(&level);
    }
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

bool XmlManager::savePending() {
    // Texts meant for a directory that the host no longer names are not ours to write.
    const std::string& directory = files::writablePath();
    for (auto unsaved = g_unsaved.lower_bound(directory);
         unsaved != g_unsaved.end() && unsaved->first.starts_with(directory);) {
        const bool isWritten =
            !g_unreadable.contains(unsaved->first) && files::write(unsaved->first, unsaved->second);
        unsaved = isWritten ? g_unsaved.erase(unsaved) : std::next(unsaved);
    }
    const auto left = g_unsaved.lower_bound(directory);
    return left == g_unsaved.end() || !left->first.starts_with(directory);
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
    const auto text = load(kStoryFile, readPlayerStories);
    if (text)
        stories = *readPlayerStories(*text);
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
    return openStory(storyId);
}

bool XmlManager::openTheStoryForGood() {
    return openStory(storyId, Unwritten::Dropped);
}

bool XmlManager::SaveStoryConfigInfo() {
    return setWins(storyId, [](int cleared) { return cleared + 1; });
}

bool XmlManager::SaveLevelConfigInfo(int stars) {
    if (stars < 1 || stars > kMostStars)
        return false;
    levelStars.clear();

    const structStory* story = currentStory();
    const bool isLastLevel = story && levelId == story->levelCount;

    // The level selection opens the levels up to one past the won count, so a win lifts that count to its
    // level. This also opens the next level after a win on a level that was never opened: the victory
    // dialog leads on after a win without a star. A crash between the two saves, or the loss of one file,
    // leaves the files at odds; each is therefore brought up to this win by itself.
    bool isRecorded = false;
    const bool saved = rewrite(kLevelFile, readLevelStars, printLevelStars, [&](TiXmlElement& root) {
        auto entries = worldEntries(root);
        if (!entries.contains(storyId) && story) {
            TiXmlElement entry(kStoryName);
            entry.SetAttribute(kStoryIdName, storyId);
            entries[storyId].story = root.InsertEndChild(entry)->ToElement();
        }
        if (const auto found = entries.find(storyId); found != entries.end()) {
            WorldEntry& entry = found->second;
            logLine("starNum: %d", stars);
            unlockLevels(entry, isLastLevel ? levelId : levelId + 1);
            if (levelId >= 1 && levelId <= std::ssize(entry.levels)) {
                TiXmlElement& level = *entry.levels[levelId - 1];
                isRecorded = true;
                xml::setNumber(level, std::max(xml::numberIn(&level).value_or(0), stars));
            }
        }
        return true;
    });
    // Kept for the next save point like the level file, when the disk is full.
    if (isRecorded && storedWins(storyId) < levelId)
        setWins(storyId, [&](int cleared) { return std::max(cleared, levelId); });
    // The next world opens with the win, as the next level does, and not only by the victory dialog's next
    // button: the player may leave the dialog another way, or the game may end while it shows.
    if (isRecorded && isLastLevel && storyId < std::ssize(stories))
        openStory(storyId + 1);
    return saved;
}
