#include "UserData.h"

#include "DatabaseFiles.h"
#include "core/Handle.h"
#include "core/Log.h"
#include "io/AtomicFile.h"
#include "io/Files.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <utility>

using namespace engine;

namespace {

using Database = Handle<sqlite3, sqlite3_close>;
using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

enum class Outcome {
    Loaded,
    Failed,
    Damaged,
    Busy, ///< Another program holds the file, which is waited for once a start.
    /// Read, but another program's lock kept out the player's row that the file lacks; a save adds it.
    RowLockedOut,
    /// Empty, and another program's lock kept out the new player's table, which a save sets up.
    TableLockedOut,
};

/// In the order of the table's columns after the id.
int* const kCounts[] = {&g_iCoin,        &g_iProp_Gift,   &g_iProp_Ice,
                        &g_iProp_WSheet, &g_iProp_YSheet, &g_iProp_Sprite};

/// The file whose counts the globals hold; empty while there is none.
std::string g_loadedPath;

/// `load` has run: only the bubble game reads the counts, and only it may set up their store. Not while
/// another program holds the file, which a save point must not wait for again.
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

constexpr std::string_view kTable = "T_UserData";

/// The statements that made the game's table. The first makes it today: its misspelt key word joins the type
/// name, so that the id is a plain column. Earlier builds made it with the second, whose id is the row's key;
/// the table reads and saves alike either way.
constexpr const char* kCreates[] = {
    "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, "
    "wsheet INTEGER, ysheet INTEGER, sprite INTEGER)",
    "CREATE TABLE T_UserData (id INTEGER PRIMARY KEY,coin INTEGER, gift INTEGER, ice INTEGER, "
    "wsheet INTEGER, ysheet INTEGER, sprite INTEGER)",
};

/// What the store's statements need of SQLite, with room to spare; a file that needs more is a stranger's.
constexpr std::pair<int, int> kLimits[] = {
    {SQLITE_LIMIT_LENGTH, DatabaseFiles::kMostBytes},
    {SQLITE_LIMIT_SQL_LENGTH, 32 << 10},
    {SQLITE_LIMIT_COLUMN, 100},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 2},
    {SQLITE_LIMIT_VDBE_OP, 100'000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 50},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 10},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};

using WaitEnd = std::chrono::steady_clock::time_point;

/// How long the start waits for a database that another program holds.
constexpr std::chrono::seconds kStartWait(3);

/// How long a save point waits for it: two frames, so that no frame freezes. What it cannot save stays in
/// memory for the next save point.
constexpr std::chrono::milliseconds kSavePointWait(2 * 1000 / 60);

/// How long the end of the game waits for it, as the start does: no save point follows.
constexpr std::chrono::seconds kEndWait = kStartWait;

/// When the present opening's wait ends. It is spent in naps, none longer than what is left on the clock:
/// a nap takes longer than it asks, and each try of the lock takes time too, so only the clock can tell
/// when the bound is reached.
WaitEnd g_waitEnd;
constexpr std::chrono::microseconds kNap = std::chrono::milliseconds(5);

/// SQLite's busy handler: true to try the lock again after a nap.
int waitWithinTheBound(void*, int) {
    const auto left = std::chrono::ceil<std::chrono::microseconds>(g_waitEnd - DatabaseFiles::clock().now());
    if (left <= std::chrono::microseconds::zero())
        return 0;
    DatabaseFiles::clock().nap(std::min(left, kNap));
    return 1;
}

/// The work of one opening, in thousands of SQLite's steps: reading the largest file that the file layer
/// lets through takes a small share of it.
constexpr int kMostThousandSteps = 10'000;
int g_thousandStepsLeft = 0;

/// The memory that SQLite may hold while the store has the file open: the schema is parsed whole before it
/// can be judged, and views that fill the file's 1 MB would need more. Reading the largest file of the game's
/// takes 2 MB.
constexpr sqlite3_int64 kMostHeapBytes = 16 << 20;

/// Bounds SQLite's memory by `kMostHeapBytes` for as long as it lives, in place of the bound outside.
class HeapBound {
public:
    HeapBound() : m_outside(sqlite3_hard_heap_limit64(kMostHeapBytes)) {}
    ~HeapBound() { sqlite3_hard_heap_limit64(m_outside); }
    HeapBound(const HeapBound&) = delete;
    HeapBound& operator=(const HeapBound&) = delete;

private:
    sqlite3_int64 m_outside;
};

/// Opens the file as one that a stranger may have written: through the narrowed file layer, defensively,
/// with the schema's functions not trusted, its triggers and views off, and SQLite's limits lowered. A link
/// in the file's place is not followed: writing through it would change a file outside our directory. A
/// lock of another program is waited for until `waitEnd`.
Database open(WaitEnd waitEnd) {
    DatabaseFiles::takeRefusal();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(databasePath().c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                       DatabaseFiles::name());
    Database database(opened);
    if (result != SQLITE_OK) {
        if (sqlite3_extended_errcode(opened) == SQLITE_CANTOPEN_SYMLINK)
            logLine("cannot open %s: it is a link, which is not followed", databasePath().c_str());
        else
            logLine("cannot open %s: %s", databasePath().c_str(), sqlite3_errstr(result));
        return nullptr;
    }
    for (const int option : {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA,
                             SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW})
        sqlite3_db_config(opened, option, option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0, nullptr);
    for (const auto& [limit, most] : kLimits)
        sqlite3_limit(opened, limit, most);
    g_waitEnd = waitEnd;
    sqlite3_busy_handler(opened, waitWithinTheBound, nullptr);
    g_thousandStepsLeft = kMostThousandSteps;
    sqlite3_progress_handler(
        opened, 1000, [](void*) { return --g_thousandStepsLeft < 0 ? 1 : 0; }, nullptr);
    sqlite3_exec(opened, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
    return database;
}

/// Why the file is not the game's, told from its size and header before SQLite reads it; null when it may be.
const char* flawBeforeReading() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(databasePath(), error)))
        return nullptr;
    const std::string header = files::read(databasePath(), 100).value_or("");
    if (header.size() < 100)
        return nullptr; // SQLite tells a file too short for its header by itself.
    // The game writes in rollback mode. In WAL mode SQLite would take the counts from a WAL, which might be
    // any file's.
    if (header[18] != 1 || header[19] != 1)
        return "its header is not in rollback mode";
    // SQLite would read the rest of the last page as zeros.
    const int pageSize = static_cast<unsigned char>(header[16]) << 8 | static_cast<unsigned char>(header[17]);
    const auto size = std::filesystem::file_size(databasePath(), error);
    if (!error && size % (pageSize == 1 ? 65536 : std::max(pageSize, 1)) != 0)
        return "it ends inside a page";
    return nullptr;
}

/// What `atoi` makes of a count: the decimal number that the text begins with, and 0 for anything else.
int countIn(const char* text) {
    return text ? static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX)) : 0;
}

bool execute(sqlite3* database, const std::string& statement) {
    return sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Whether the last error lies in the file itself, its reading having passed a bound among them. One that is
/// only locked or unreadable may be fine later.
Outcome failure(sqlite3* database) {
    const int error = sqlite3_errcode(database);
    if (error == SQLITE_BUSY)
        return Outcome::Busy;
    constexpr std::array kInTheFile = {SQLITE_NOTADB,    SQLITE_CORRUPT, SQLITE_ERROR,
                                       SQLITE_INTERRUPT, SQLITE_TOOBIG,  SQLITE_NOMEM};
    return std::ranges::find(kInTheFile, error) != kInTheFile.end() ? Outcome::Damaged : Outcome::Failed;
}

/// Whether the file itself keeps the save out: it would grow past its bound, or it may not be written.
bool isShutToTheSave(sqlite3* database) {
    return sqlite3_errcode(database) == SQLITE_FULL || sqlite3_db_readonly(database, "main") == 1;
}

bool isBusy(sqlite3* database) {
    return sqlite3_errcode(database) == SQLITE_BUSY;
}

/// Busy when another program's lock keeps the row out; the caller says what follows.
Outcome insertRow(sqlite3* database) {
    if (execute(database,
                formatted("INSERT INTO T_UserData VALUES(%d, %d, %d, %d, %d, %d, %d)", 0, g_iCoin,
                          g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet, g_iProp_Sprite)))
        return Outcome::Loaded;
    if (isBusy(database))
        return Outcome::Busy;
    logLine("insert data error:%s", sqlite3_errmsg(database));
    return Outcome::Failed;
}

/// Reads the row whose id is 0, which is the row that the save changes.
Outcome readRow(sqlite3* database) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT coin, gift, ice, wsheet, ysheet, sprite FROM T_UserData WHERE id = 0", -1,
                       &prepared, nullptr);
    const Statement statement(prepared);
    const int result = prepared ? sqlite3_step(prepared) : sqlite3_errcode(database);
    // A file that cannot take a new player's row, being read-only or locked say, is given it by a save.
    if (result == SQLITE_DONE) {
        const Outcome added = insertRow(database);
        if (added == Outcome::Busy)
            return Outcome::RowLockedOut;
        return added == Outcome::Loaded || isShutToTheSave(database) ? Outcome::Loaded : Outcome::Failed;
    }
    if (result != SQLITE_ROW) {
        logLine("select from table error: %s", sqlite3_errmsg(database));
        return failure(database);
    }
    for (int index = 0; index < std::ssize(kCounts); ++index)
        *kCounts[index] = countIn(reinterpret_cast<const char*>(sqlite3_column_text(prepared, index)));
    return Outcome::Loaded;
}

enum class Schema {
    Empty, ///< A new player's file.
    Games, ///< The game's table and nothing else.
    Strangers,
};

/// The one judge of what the game's table is: the schema is the game's when its one entry is the table
/// `T_UserData`, made by one of the game's statements. The game makes nothing else, so anything more (a
/// table, an index, a view or a trigger) is a stranger's, and so is the table under another letter case or
/// made otherwise. The entries are only read as text, so no expression of a stranger's ever runs. Nothing
/// when the schema cannot be read.
std::optional<Schema> schemaOf(sqlite3* database) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, "SELECT type, name, tbl_name, sql FROM sqlite_master LIMIT 2", -1, &prepared,
                       nullptr);
    const Statement statement(prepared);
    const auto text = [prepared](int column) {
        const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
        return std::string_view(letters ? letters : "", sqlite3_column_bytes(prepared, column));
    };
    int entries = 0;
    bool isGames = false;
    int result = prepared ? SQLITE_ROW : SQLITE_ERROR;
    while (prepared && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
        ++entries;
        isGames = text(0) == "table" && text(1) == kTable && text(2) == kTable &&
                  std::ranges::find(kCreates, text(3)) != std::end(kCreates);
    }
    if (result != SQLITE_DONE)
        return std::nullopt;
    return entries == 0 ? Schema::Empty : entries == 1 && isGames ? Schema::Games : Schema::Strangers;
}

/// Why the schema makes the file a stranger's; nothing when it is the game's or empty.
std::optional<Outcome> refusalOfSchema(sqlite3* database) {
    const auto schema = schemaOf(database);
    if (!schema) {
        logLine("select from table error: %s", sqlite3_errmsg(database));
        return failure(database);
    }
    if (*schema != Schema::Strangers)
        return std::nullopt;
    logLine("%s holds more than the game's own table, or holds it otherwise made", databasePath().c_str());
    return Outcome::Damaged;
}

/// Why SQLite does not find the file whole; nothing when it does.
std::optional<Outcome> refusalOfPages(sqlite3* database) {
    std::string verdict;
    const auto first = [](void* text, int, char** values, char**) {
        *static_cast<std::string*>(text) = values[0] ? values[0] : "";
        return 1;
    };
    const int result = sqlite3_exec(database, "PRAGMA quick_check(1)", first, &verdict, nullptr);
    if (result != SQLITE_OK && result != SQLITE_ABORT) {
        logLine("select from table error: %s", sqlite3_errmsg(database));
        return failure(database);
    }
    if (verdict == "ok")
        return std::nullopt;
    logLine("%s fails its check: %s", databasePath().c_str(), verdict.c_str());
    return Outcome::Damaged;
}

/// Whether the file holds a table, which no new player's table may be made beside; nothing when that cannot
/// be told.
std::optional<bool> hasTable(sqlite3* database) {
    if (const auto schema = schemaOf(database))
        return *schema != Schema::Empty;
    logLine("select from table error: %s", sqlite3_errmsg(database));
    return std::nullopt;
}

/// Sets up the table of a new player, with the counts in memory. Busy when another program's lock keeps it
/// out; the caller says what follows.
Outcome create(sqlite3* database) {
    if (!execute(database, kCreates[0])) {
        if (isBusy(database))
            return Outcome::Busy;
        logLine("create table error:%s", sqlite3_errmsg(database));
    }
    return insertRow(database);
}

Outcome readOrCreate(sqlite3* database) {
    for (const auto refusal : {refusalOfSchema, refusalOfPages}) {
        if (const auto refused = refusal(database))
            return *refused;
    }
    const auto found = hasTable(database);
    if (!found)
        return failure(database);
    if (*found)
        return readRow(database);
    const Outcome created = create(database);
    return created == Outcome::Busy ? Outcome::TableLockedOut : created;
}

Outcome loadOrCreate() {
    if (const char* flaw = flawBeforeReading()) {
        logLine("%s: %s", databasePath().c_str(), flaw);
        return Outcome::Damaged;
    }
    Outcome outcome = Outcome::Failed;
    {
        const HeapBound bound;
        if (const Database database = open(DatabaseFiles::clock().now() + kStartWait))
            outcome = readOrCreate(database.get());
    }
    // The file layer refuses what the game's files never are: strange files beside the database, or a
    // journal that would reach outside it or grow it past its bound.
    return DatabaseFiles::takeRefusal() ? Outcome::Damaged : outcome;
}

/// Sets the database aside with the files beside it, which are its own. One of them that can be neither set
/// aside nor removed would make every new database damaged too, and the next start would set that over the
/// player's copy: the database is then left where it is, unread, and nothing is saved over it.
bool setAside() {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(databasePath() + suffix, error)) &&
            !files::setAside(databasePath() + suffix)) {
            logLine("%s is left alone, unread, beside a file that cannot be moved", databasePath().c_str());
            return false;
        }
    }
    return files::setAside(databasePath());
}

} // namespace

bool UserData::load() {
    logLine("initData");
    Outcome outcome = loadOrCreate();
    if (outcome == Outcome::Damaged && setAside())
        outcome = loadOrCreate();
    const bool isLockedOut = outcome == Outcome::RowLockedOut || outcome == Outcome::TableLockedOut;
    if (outcome == Outcome::Busy || isLockedOut)
        logLine("%s is busy with another program past the start's wait of %d s; the game goes on with a new "
                "player's counts and %s",
                databasePath().c_str(), static_cast<int>(kStartWait.count()),
                isLockedOut ? "adds them to the file at the first save point after the lock is gone"
                            : "saves nothing over the file until the next start");
    g_isLoadTried = outcome != Outcome::Busy;
    // A file that lacks only the player's row is read: its counts are a new player's, which a save adds.
    g_loadedPath =
        outcome == Outcome::Loaded || outcome == Outcome::RowLockedOut ? databasePath() : std::string();
    g_isUnsaved = isLockedOut || (g_isUnsaved && outcome != Outcome::Loaded);
    if (outcome == Outcome::Loaded)
        g_savedCounts = countsInMemory();
    return outcome == Outcome::Loaded;
}

namespace {

/// The bytes of a database that holds the game's table alone, with the counts in memory as its one row.
std::string freshDatabase() {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const Database database(opened);
    sqlite3_int64 size = 0;
    const Handle<unsigned char, sqlite3_free> bytes(
        opened && create(opened) == Outcome::Loaded ? sqlite3_serialize(opened, "main", &size, 0) : nullptr);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : "";
}

/// Puts a fresh database in the place of one that cannot take the save, written beside it and renamed over
/// it as the other saved files are. Only the row of id 0 is the game's, so nothing of the player's is left
/// behind. A journal, WAL or shared memory beside the database is the old file's, and would be played into
/// the fresh one: while one is there, the counts wait in memory.
bool replaceWithFreshFile() {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(databasePath() + suffix, error))) {
            logLine("%s%s lies beside it, so no fresh file takes its place", databasePath().c_str(), suffix);
            return false;
        }
    }
    logLine("%s cannot take the save; a fresh file with the player's row is put in its place",
            databasePath().c_str());
    const std::string bytes = freshDatabase();
    if (bytes.empty())
        return false;
    AtomicFile file(databasePath());
    file.append(bytes);
    return file.commit();
}

/// Stores the counts in the row whose id is 0, or adds it.
Outcome writeRow(sqlite3* database) {
    if (!execute(database,
                 formatted("UPDATE T_UserData SET coin = %d, gift = %d, ice = %d, wsheet = %d, ysheet = %d, "
                           "sprite = %d WHERE id = 0",
                           g_iCoin, g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet,
                           g_iProp_Sprite))) {
        logLine("update user data error:%s", sqlite3_errmsg(database));
        return Outcome::Failed;
    }
    return sqlite3_changes(database) > 0 ? Outcome::Loaded : insertRow(database);
}

/// Stores the counts in the open file that the start read. A store that could not be set up at the start, on
/// a full disk say, is set up by a later save; one that holds a table already is left alone, as its counts
/// were never read. A file changed into a stranger's since the start is not written: its next start sets it
/// aside.
Outcome storeIn(sqlite3* database, bool isLoaded) {
    const bool isRefused =
        isLoaded ? refusalOfSchema(database).has_value() : hasTable(database).value_or(true);
    if (isRefused)
        return Outcome::Damaged;
    return isLoaded ? writeRow(database) : create(database);
}

/// Whether the start has read the file, or found it in need of setting up, so that a save may write it.
bool isStoreKnown() {
    return g_loadedPath == databasePath() || g_isLoadTried;
}

/// What follows a write of the open file: Busy when another program's lock kept the counts out, also from
/// reading the schema, and Failed when the file itself cannot take them (it may not be written, or is full).
Outcome afterWriting(sqlite3* database, Outcome stored) {
    if (stored == Outcome::Loaded)
        return stored;
    // A file that may not be written is no lock's doing, whatever the last error says.
    if (stored != Outcome::Damaged && isShutToTheSave(database))
        return Outcome::Failed;
    return isBusy(database) ? Outcome::Busy : stored;
}

/// Stores the counts, waiting until `wait` has passed for another program's lock. Busy when that lock kept
/// them out.
Outcome write(std::chrono::milliseconds wait) {
    if (!isStoreKnown())
        return Outcome::Failed;
    Outcome outcome = Outcome::Failed;
    bool isShut = false;
    {
        const HeapBound bound;
        const Database database = open(DatabaseFiles::clock().now() + wait);
        if (!database)
            return Outcome::Failed;
        const Outcome stored = storeIn(database.get(), g_loadedPath == databasePath());
        outcome = afterWriting(database.get(), stored);
        isShut = outcome == Outcome::Failed && isShutToTheSave(database.get());
    }
    if (isShut)
        outcome = replaceWithFreshFile() ? Outcome::Loaded : Outcome::Failed;
    if (outcome == Outcome::Loaded)
        g_loadedPath = databasePath();
    return outcome;
}

/// Notes whether the counts in memory are on disk after a write. A failed write of counts that the file
/// holds already leaves nothing unsaved.
Outcome noted(Outcome written) {
    g_isUnsaved = written != Outcome::Loaded && (g_isUnsaved || countsInMemory() != g_savedCounts);
    if (!g_isUnsaved)
        g_savedCounts = countsInMemory();
    return written;
}

bool isPending() {
    return g_isUnsaved || countsInMemory() != g_savedCounts;
}

void logBusy(const std::string& wait, const char* whatFollows) {
    logLine("%s is busy with another program past %s; %s", databasePath().c_str(), wait.c_str(), whatFollows);
}

std::string savePointWait() {
    return formatted("the save point's wait of %d ms", static_cast<int>(kSavePointWait.count()));
}

enum class Payment {
    Paid,
    Refused,
    Shut, ///< The file may not be written in place, or is full.
};

/// Takes `price` in one transaction of the file, which holds it from before `give` runs until it has.
Payment pay(int price, const std::function<bool()>& give) {
    if (!isStoreKnown()) {
        logLine("%s was not read at the start, so it cannot take the coins now", databasePath().c_str());
        return Payment::Refused;
    }
    const int coins = std::exchange(g_iCoin, g_iCoin - price);
    Outcome outcome = Outcome::Failed;
    bool isShut = false;
    bool isGiven = false;
    bool isCommitted = false;
    {
        const HeapBound bound;
        if (const Database database = open(DatabaseFiles::clock().now() + kSavePointWait)) {
            // Held alone from the outset, the file keeps every other program out until the commit, which
            // therefore waits for no reader.
            const bool isHeld = execute(database.get(), "BEGIN EXCLUSIVE");
            outcome =
                afterWriting(database.get(), isHeld ? storeIn(database.get(), g_loadedPath == databasePath())
                                                    : failure(database.get()));
            isShut = outcome == Outcome::Failed && isShutToTheSave(database.get());
            isGiven = outcome == Outcome::Loaded && give();
            isCommitted = isGiven && execute(database.get(), "COMMIT");
            if (isHeld && !isCommitted)
                execute(database.get(), "ROLLBACK");
        }
    }
    if (outcome == Outcome::Busy)
        logBusy(savePointWait(), "nothing is sold, and the coins stay as they were");
    if (!isGiven) {
        g_iCoin = coins;
        return isShut ? Payment::Shut : Payment::Refused;
    }
    if (!isCommitted)
        logLine("%s did not take the coins for what was given; they wait in memory for the next save point",
                databasePath().c_str());
    g_loadedPath = databasePath();
    noted(isCommitted ? Outcome::Loaded : Outcome::Failed);
    return Payment::Paid;
}

} // namespace

bool UserData::save() {
    const Outcome outcome = noted(write(kSavePointWait));
    if (outcome == Outcome::Busy)
        logBusy(savePointWait(), "the counts wait in memory for the next save point");
    return outcome == Outcome::Loaded;
}

bool UserData::savePending() {
    return !isPending() || save();
}

bool UserData::saveAtTheEnd() {
    if (!isPending())
        return true;
    const Outcome outcome = noted(write(kEndWait));
    if (outcome == Outcome::Loaded)
        return true;
    const std::string lost =
        formatted("this session's unsaved counts are lost: coins %d, gift %d, ice %d, wsheet %d, ysheet %d, "
                  "sprite %d",
                  g_iCoin, g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet, g_iProp_Sprite);
    if (outcome == Outcome::Busy)
        logBusy(formatted("the end's wait of %d s", static_cast<int>(kEndWait.count())), lost.c_str());
    else
        logLine("%s cannot take the counts as the game ends; %s", databasePath().c_str(), lost.c_str());
    return false;
}

bool UserData::payFor(int price, const std::function<bool()>& give) {
    Payment payment = pay(price, give);
    // A file that cannot be written in place takes the counts as they are in a fresh file first.
    if (payment == Payment::Shut && save())
        payment = pay(price, give);
    return payment == Payment::Paid;
}
