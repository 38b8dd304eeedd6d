#include "UserData.h"

#include "core/Handle.h"
#include "core/Log.h"
#include "io/Files.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sqlite3.h>

using namespace engine;

namespace {

using Database = Handle<sqlite3, sqlite3_close>;

enum class Outcome { Loaded, Failed, Damaged };

/// In the order of the table's columns after the id.
int* const kCounts[] = {&g_iCoin,        &g_iProp_Gift,   &g_iProp_Ice,
                        &g_iProp_WSheet, &g_iProp_YSheet, &g_iProp_Sprite};
constexpr int kGridColumns = 1 + std::size(kCounts);

/// The file whose counts the globals hold; empty while there is none.
std::string g_loadedPath;

/// `load` has run: only the bubble game reads the counts, and only it may set up their store.
bool g_isLoadTried = false;

/// The last save failed, so the counts in memory are newer than the file's.
bool g_isUnsaved = false;

using Counts = std::array<int, std::size(kCounts)>;

Counts countsInMemory() {
    Counts counts{};
    std::ranges::transform(kCounts, counts.begin(), [](const int* count) { return *count; });
    return counts;
}

/// What the file held when it was last read or written, so that a save point that finds nothing new can
/// leave the disk alone.
Counts g_savedCounts = countsInMemory();

std::string databasePath() {
    return files::writablePath() + "UserData.db";
}

/// A link in the file's place is not followed: writing through it would change a file outside our directory.
Database open() {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(databasePath().c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Database database(opened);
    if (result == SQLITE_OK)
        return database;
    if (sqlite3_extended_errcode(opened) == SQLITE_CANTOPEN_SYMLINK)
        logLine("cannot open %s: it is a link, which is not followed", databasePath().c_str());
    else
        logLine("cannot open %s: %s", databasePath().c_str(), sqlite3_errstr(result));
    return nullptr;
}

/// What `atoi` makes of a count: the decimal number that the text begins with, and 0 for anything else.
int countIn(const char* text) {
    return text ? static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX)) : 0;
}

bool execute(sqlite3* database, const std::string& statement) {
    return sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Whether the last error lies in the file itself. One that is only locked or unreadable may be fine later.
Outcome failure(sqlite3* database) {
    const int error = sqlite3_errcode(database);
    return error == SQLITE_NOTADB || error == SQLITE_CORRUPT || error == SQLITE_ERROR ? Outcome::Damaged
                                                                                      : Outcome::Failed;
}

/// Row call-back of the query that counts the tables of our name.
int isExisted(void* flag, int, char** values, char**) {
    *static_cast<bool*>(flag) = values[0][0] != '0';
    return 0;
}

Outcome insertRow(sqlite3* database) {
    if (execute(database,
                formatted("INSERT INTO T_UserData VALUES(%d, %d, %d, %d, %d, %d, %d)", 0, g_iCoin,
                          g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet, g_iProp_Sprite)))
        return Outcome::Loaded;
    logLine("insert data error:%s", sqlite3_errmsg(database));
    return Outcome::Failed;
}

Outcome readRow(sqlite3* database) {
    char** cells = nullptr;
    int rows = 0;
    int columns = 0;
    const int result =
        sqlite3_get_table(database, "SELECT * FROM T_UserData", &cells, &rows, &columns, nullptr);
    const Handle<char*, sqlite3_free_table> table(cells);
    if (result != SQLITE_OK) {
        logLine("select from table error: %s", sqlite3_errmsg(database));
        return failure(database);
    }
    if (rows == 0)
        return insertRow(database);
    if (columns < kGridColumns)
        return Outcome::Damaged;

    // The save changes the row whose id is 0, so that is the row to read when there is one.
    int row = 1;
    for (int candidate = 1; candidate <= rows; ++candidate) {
        const char* id = cells[candidate * columns];
        if (id && std::strcmp(id, "0") == 0) {
            row = candidate;
            break;
        }
    }
    for (size_t index = 0; index < std::size(kCounts); ++index)
        *kCounts[index] = countIn(cells[row * columns + 1 + index]);
    return Outcome::Loaded;
}

/// Whether the file holds our table; nothing when that cannot be told.
std::optional<bool> hasTable(sqlite3* database) {
    bool found = false;
    if (sqlite3_exec(database,
                     "SELECT COUNT(*) FROM sqlite_master WHERE TYPE = 'table' AND NAME ='T_UserData'",
                     isExisted, &found, nullptr) == SQLITE_OK)
        return found;
    logLine("select from table error: %s", sqlite3_errmsg(database));
    return std::nullopt;
}

/// Sets up the table of a new player, with the counts in memory.
Outcome create(sqlite3* database) {
    // The misspelt key word joins the type name, so that the id is a plain column, as in every file that
    // players already have.
    if (!execute(database, "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, "
                           "ice INTEGER, wsheet INTEGER, ysheet INTEGER, sprite INTEGER)"))
        logLine("create table error:%s", sqlite3_errmsg(database));
    return insertRow(database);
}

Outcome loadOrCreate() {
    const Database database = open();
    if (!database)
        return Outcome::Failed;
    const auto found = hasTable(database.get());
    if (!found)
        return failure(database.get());
    return *found ? readRow(database.get()) : create(database.get());
}

/// A store that could not be set up at the start, on a full disk say, is set up by a later save. One that
/// holds a table already is left alone: its counts were never read.
bool createLate() {
    const Database database = g_isLoadTried ? open() : nullptr;
    if (!database || hasTable(database.get()).value_or(true) || create(database.get()) != Outcome::Loaded)
        return false;
    g_loadedPath = databasePath();
    return true;
}

} // namespace

bool UserData::load() {
    logLine("initData");
    g_isLoadTried = true;
    Outcome outcome = loadOrCreate();
    if (outcome == Outcome::Damaged && files::setAside(databasePath()))
        outcome = loadOrCreate();
    g_loadedPath = outcome == Outcome::Loaded ? databasePath() : "";
    g_isUnsaved = g_isUnsaved && outcome != Outcome::Loaded;
    if (outcome == Outcome::Loaded)
        g_savedCounts = countsInMemory();
    return outcome == Outcome::Loaded;
}

namespace {

bool write() {
    if (g_loadedPath != databasePath())
        return createLate();
    const Database database = open();
    if (!database)
        return false;

    if (!execute(database.get(),
                 formatted("UPDATE T_UserData SET coin = %d, gift = %d, ice = %d, wsheet = %d, ysheet = %d, "
                           "sprite = %d WHERE id = 0",
                           g_iCoin, g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet,
                           g_iProp_Sprite))) {
        logLine("update user data error:%s", sqlite3_errmsg(database.get()));
        return false;
    }
    return sqlite3_changes(database.get()) > 0 || insertRow(database.get()) == Outcome::Loaded;
}

} // namespace

bool UserData::save() {
    g_isUnsaved = !write();
    if (!g_isUnsaved)
        g_savedCounts = countsInMemory();
    return !g_isUnsaved;
}

bool UserData::savePending() {
    return (!g_isUnsaved && countsInMemory() == g_savedCounts) || save();
}
