/*
 * Prepares and inspects the data directory for the endurance tests. writeSaves() boils each kind
 * of save down to one count, which three helpers write as a database with a defaults file, two XML
 * files and a binary record. They write the formats directly instead of playing the games to that
 * point. The remaining functions give the options for a repeatable run, read a directory back and
 * pick the complaints out of a log.
 */
#include "Saves.h"

#include "Endurance.h"
#include "LevelFile.h"
#include "core/Environment.h"
#include "core/Handle.h"
#include "core/Log.h"

#include <climits>
#include <filesystem>
#include <sqlite3.h>
#include <sstream>

using namespace engine;

namespace {

constexpr int kLevelsPerStory = 20;

void writeUserData(const TempDirectory& data, int count) {
    const std::string statements =
        formatted("CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, "
                  "wsheet INTEGER, ysheet INTEGER, sprite INTEGER);"
                  "INSERT INTO T_UserData VALUES(0, %d, %d, %d, %d, %d, %d)",
                  count, count, count, count, count, count);
    sqlite3* opened = nullptr;
    sqlite3_open((data / "UserData.db").c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it gets its owner before
    // anything is checked.
    const Handle<sqlite3, sqlite3_close> database(opened);
    if (sqlite3_exec(opened, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(opened));
    data.write("defaults.txt", formatted("num %d\n", count));
}

void writeProgress(const TempDirectory& data, int won, int stars) {
    std::string stories;
    std::string levels;
    for (int story = 1; const char* world : kWorlds) {
        // The last world stays locked, with no wins and a single level of 0 stars, while the
        // others get all twenty levels. This has to be worked out before `story` is incremented
        // below.
        const bool locked = story == std::ssize(kWorlds);
        stories += formatted("<story><title>%s_Title.png</title><open>%s_Open.png</open>"
                             "<shut>%s_Locked.png</shut><locked>%d</locked><won>%d</won><of>%d</of></story>",
                             world, world, world, locked, locked ? 0 : won, kLevelsPerStory);
        levels += formatted("<story id=\"%d\">", story++);
        for (int level = 0; level < (locked ? 1 : kLevelsPerStory); ++level)
            levels += formatted("<item>%d</item>", locked ? 0 : stars);
        levels += "</story>";
    }
    data.write("storyConfig.xml", "<stories>" + stories + "</stories>");
    data.write("levelConfig.xml", "<levels>" + levels + "</levels>");
}

void writeRecord(const TempDirectory& data, int count, bool editedByHand) {
    // The initial value survives only in entries that no fill() below reaches: 0, 6 to 18, 109,
    // 129 and 130. An edited record holds the extreme count there too.
    std::vector<int> record(132, editedByHand ? count : 0);
    const auto fill = [&](int first, int last, int value) {
        // Both ends are included, so fill(20, 49, 6) sets thirty entries.
        std::fill(&record[first], &record[last] + 1, value);
    };
    fill(1, 1, count);   // coins
    fill(2, 2, 11);      // open stages
    fill(3, 5, 1);       // boats
    fill(19, 19, count); // gems
    fill(20, 49, 6);     // statistics
    fill(50, 79, 0);     // upgrades
    fill(80, 89, count); // stocks
    fill(90, 108, 0);    // achievements
    fill(110, 128, 1);   // their banners
    fill(131, 131, 1);   // the tutorial
    if (!editedByHand)
        fill(11, 11, 300); // frames of fire
    // The integers go out as they lie in memory, 132 * 4 = 528 bytes with four-byte integers.
    data.write("good_rms", {reinterpret_cast<const char*>(record.data()), record.size() * sizeof(int)});
}

} // namespace

void writeSaves(const TempDirectory& data, Saves saves) {
    if (saves == Saves::None)
        return;
    const bool edited = saves != Saves::Rich;
    const int count = !edited ? 90'000 : saves == Saves::Highest ? INT_MAX : INT_MIN;
    writeUserData(data, count);
    writeProgress(data, edited ? count : kLevelsPerStory, edited ? count : 1);
    writeRecord(data, count, edited);
}

Options repeatableOptions(const Start& start, const TempDirectory& data) {
    fixClock(1'700'000'000);
    return {.start = start, .dataDirectory = data.path(), .size = Size(150, 240), .seed = enduranceSeed()};
}

FileContents contentsOf(const TempDirectory& data) {
    FileContents contents;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        // Subdirectories are skipped, not searched.
        if (entry.is_regular_file())
            contents[entry.path().filename()] = data.read(entry.path().filename());
    }
    return contents;
}

std::string complaintsIn(const std::string& log) {
    std::string complaints;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const auto has = [&](const char* word) { return line.find(word) != std::string::npos; };
        // The search respects case, which is why "error" is listed twice. A line with several of
        // the words is still added once.
        if (std::ranges::any_of(std::array{"cannot", "damaged", "error", "Error", "missing", "refused"}, has))
            complaints += line + '\n';
    }
    return complaints;
}
