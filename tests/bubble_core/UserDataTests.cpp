/*
 * Exercises UserData's store of coins and props against real SQLite files in temporary folders,
 * checking what load(), save() and savePending() return, what the globals hold and which bytes
 * remain on disk. A typical test makes a store, changes the file through a plain SQLite connection
 * of its own, then loads as a new process would and looks at the row, the log and the folder.
 * Helper functions build rollback journals and WALs byte by byte, so that SQLite accepts claims
 * that no ordinary writer would make. The counts are process-wide globals, so a test sets them
 * before it relies on them or calls loadAfresh(). One test drives the DatabaseFiles layer
 * directly, without a database.
 */
#include "DatabaseFiles.h"
#include "FullDisk.h"
#include "LogCapture.h"
#include "Player.h"
#include "Processes.h"
#include "TempDirectory.h"
#include "UserData.h"
#include "core/Handle.h"
#include "io/Files.h"

#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// GoogleTest builds a new fixture for each test, so each one gets its own folder. The count
// globals are not part of the fixture and keep their values between tests that run in one process.
class UserDataTest : public testing::Test {
protected:
    // `data` is a member, so it exists before this body runs although it is declared last.
    UserDataTest() { engine::files::setDirectories("", data.path()); }

    // Opens the store with SQLite's default file layer rather than through UserData, so it reads
    // and changes files that load() would refuse. SQLite creates the file if it is missing, and
    // the handle closes the connection.
    engine::Handle<sqlite3, sqlite3_close> open() {
        sqlite3* database = nullptr;
        sqlite3_open((data / "UserData.db").c_str(), &database);
        return engine::Handle<sqlite3, sqlite3_close>(database);
    }

    /// Runs statements on the file and returns the values that they select.
    std::string sql(const char* statements) {
        std::string values;
        const auto collect = [](void* text, int count, char** row, char**) {
            // Each value is followed by one space and rows are not separated, so a new player's
            // row reads "0 300 0 0 0 0 0 " with a space at its end. Expected strings must include
            // it.
            for (int column = 0; column < count; ++column)
                *static_cast<std::string*>(text) += (row[column] ? row[column] : "NULL") + std::string(" ");
            // Any other result would make sqlite3_exec stop after the first row.
            return 0;
        };
        sqlite3_exec(open().get(), statements, collect, &values, nullptr);
        return values;
    }

    std::string row() { return sql("SELECT * FROM T_UserData"); }

    /// A store that the game has made, holding 1234 coins and two sight line props, and its bytes.
    std::string writeGamesStore() {
        // load() comes first because a save without a successful load is refused, and it also
        // creates the file when there is none.
        UserData::load();
        g_iCoin = 1234;
        g_iProp_Ice = 2;
        UserData::save();
        return data.read("UserData.db");
    }

    /// A store as the game's earlier builds made it, holding `coins` and two sight line props, and its bytes.
    std::string writeEarlierStore(int coins) {
        // An existing file would already hold T_UserData, and CREATE TABLE would then fail.
        std::filesystem::remove(data / "UserData.db");
        const std::string statements =
            "CREATE TABLE T_UserData (id INTEGER PRIMARY KEY,coin INTEGER, gift INTEGER, ice INTEGER, wsheet "
            "INTEGER, ysheet INTEGER, sprite INTEGER); INSERT INTO T_UserData VALUES(0, " +
            std::to_string(coins) + ", 0, 2, 0, 0, 0)";
        sql(statements.c_str());
        return data.read("UserData.db");
    }

    /// Starts as a new process would, with the counts of a new player in memory.
    bool loadAfresh() {
        // These values stay visible when load() fails or starts a new store, so a test can tell
        // them from the counts that the file held.
        g_iCoin = 300;
        g_iProp_Gift = g_iProp_Ice = g_iProp_WSheet = g_iProp_YSheet = g_iProp_Sprite = 0;
        return UserData::load();
    }

    /// Runs `statements` on the file in WAL mode, in a process that ends as a killed one would, before the
    /// WAL is written back.
    void writeAsAKilledWalWriter(const std::string& statements) {
        // The writing happens in a child because closing the last connection would copy the WAL
        // into the database and delete it. _exit() skips that close, and also the destructors,
        // which would otherwise act on the parent's folder.
        const pid_t child = fork();
        if (child == 0) {
            sqlite3* database = nullptr;
            sqlite3_open((data / "UserData.db").c_str(), &database);
            sqlite3_exec(database,
                         ("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + statements).c_str(),
                         nullptr, nullptr, nullptr);
            _exit(0);
        }
        // The parent reads the files next, so it waits until the child has finished writing them.
        waitpid(child, nullptr, 0);
    }

    // The iterator's own descriptor is counted too, so a result means something only when compared
    // with another call's.
    static long openFiles() {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    }

    TempDirectory data;
};

} // namespace

TEST_F(UserDataTest, CountsGoToTheirColumnsAndComeBack) {
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(row(), "0 300 0 0 0 0 0 ");
    // The table's text is compared letter for letter. SQLite takes the words after `id` as a type
    // name, so `id` is an ordinary column here and not the row's key, which is why other tests can
    // insert repeated ids and blobs into it.
    EXPECT_EQ(sql("SELECT sql FROM sqlite_master"),
              "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, "
              "wsheet INTEGER, ysheet INTEGER, sprite INTEGER) ");
    sql("UPDATE T_UserData SET coin = 1234, gift = 1, ice = 2, wsheet = 3, ysheet = 4, sprite = 5");
    {
        // Constructing the Player is enough to bring the six counts into memory, and the end of
        // its scope is enough to save them: only the coins were changed, so 1234 becomes 7 and the
        // props stay.
        Player player({.dataDirectory = data.path()});
        EXPECT_EQ(
            std::tuple(g_iCoin, g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet, g_iProp_Sprite),
            std::tuple(1234, 1, 2, 3, 4, 5));
        g_iCoin = 7;
    }
    EXPECT_EQ(row(), "0 7 1 2 3 4 5 ");
}

TEST_F(UserDataTest, ATableWithoutItsRowGetsOne) {
    UserData::load();
    sql("DELETE FROM T_UserData");
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(row(), "0 300 0 0 0 0 0 ");
}

TEST_F(UserDataTest, CountsThatWereNotLoadedAreNeverSaved) {
    UserData::load();
    sql("UPDATE T_UserData SET coin = 42");
    // The new process runs another game and is sent to the background, where a save could happen.
    // Its memory does not hold this store's 42 coins, so anything it wrote would show in the row.
    playInNewProcess("--game race --data-dir " + data.path(), "background");
    EXPECT_EQ(row(), "0 42 0 0 0 0 0 ");

    // Taken before the load that fails, so that the comparison at the end shows whether the failed
    // load or the refused save left a descriptor open.
    const long files = openFiles();
    {
        // The exclusive lock lasts only for this scope. By the time save() runs the file is free
        // again, so its refusal comes from the failed load and not from the lock. Otherwise the
        // counts in memory would replace the 42 coins.
        const auto other = open();
        sqlite3_exec(other.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        EXPECT_FALSE(UserData::load());
    }
    EXPECT_FALSE(UserData::save());
    EXPECT_EQ(row(), "0 42 0 0 0 0 0 ");
    EXPECT_EQ(openFiles(), files);
}

TEST_F(UserDataTest, AFileThatIsNoDatabaseIsSetAside) {
    const LogCapture log;
    // These 2000 bytes do not begin with SQLite's header. They must end up whole under the
    // .damaged name, while load() succeeds with a new store in their place.
    data.write("UserData.db", std::string(2000, 'x'));
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(row(), "0 300 0 0 0 0 0 ");
    EXPECT_EQ(data.read("UserData.db.damaged"), std::string(2000, 'x'));
    EXPECT_TRUE(log.has("UserData.db is damaged"));
}

// Each case replaces the rows, then loads and saves twice. Only the row whose id is the integer 0
// may be read or written. In the first case there is none, so a row with 300 coins is added; two
// starts take its ice count from 0 to -2, and the rows of id 5 and X'30' keep their 2.
TEST_F(UserDataTest, LoadAndSaveMeetTheRowOfIdZeroAndOddCountsReadAsTheyBegin) {
    struct Case {
        const char* rows;
        std::array<int, 6> loaded;
        const char* rowsAfter; ///< After two starts that spent a sight line prop each.
    };
    // The X'...' are texts that the column cannot turn into numbers: "0", " 12", "3abc" and "x". Rows of
    // other ids are no player's, and a new player's row is added once beside them.
    const Case cases[] = {
        {"(5, 50, 0, 2, 0, 0, 0), (X'30', 60, 0, 2, 0, 0, 0)",
         {300, 0, 0, 0, 0, 0},
         "5 50 0 2 0 0 0 0 60 0 2 0 0 0 0 300 0 -2 0 0 0 "},
        {"(7, 11, 0, 0, 0, 0, 0), (0, 22, 0, 4, 0, 0, 0)",
         {22, 0, 4, 0, 0, 0},
         "7 11 0 0 0 0 0 0 22 0 2 0 0 0 "},
        {"(0, NULL, X'203132', X'33616263', X'78', -4, 99999999999)",
         {0, 12, 3, 0, -4, INT_MAX},
         "0 0 12 1 0 -4 2147483647 "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rows);
        UserData::load();
        sql((std::string("DELETE FROM T_UserData; INSERT INTO T_UserData VALUES ") + test.rows).c_str());
        // Index 2 is the ice count, which falls by one per start in step with g_iProp_Ice. The
        // second load therefore proves that the first save reached the right row.
        std::array<int, 6> expected = test.loaded;
        for (int start = 0; start < 2; ++start, --expected[2]) {
            ASSERT_TRUE(UserData::load());
            EXPECT_EQ((std::array{g_iCoin, g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet,
                                  g_iProp_Sprite}),
                      expected);
            --g_iProp_Ice;
            ASSERT_TRUE(UserData::save());
        }
        EXPECT_EQ(row(), test.rowsAfter);
        // Odd values are no reason to set a file aside.
        EXPECT_FALSE(data.has("UserData.db.damaged"));
    }
}

TEST_F(UserDataTest, ALinkInTheStoresPlaceIsNotFollowed) {
    const TempDirectory outside;
    // The store behind the link is a valid one with 5555 coins, so it is refused for being reached
    // through a link and not for its content.
    engine::files::setDirectories("", outside.path());
    UserData::load();
    g_iCoin = 5555;
    ASSERT_TRUE(UserData::save());
    const std::string theirs = outside.read("UserData.db");

    engine::files::setDirectories("", data.path());
    std::filesystem::create_symlink(outside / "UserData.db", data / "UserData.db");
    const LogCapture log;
    // Set to a number other than 5555, so that the check after the load shows whether the linked
    // store was read.
    g_iCoin = 300;
    EXPECT_FALSE(UserData::load());
    EXPECT_TRUE(log.has("it is a link"));
    EXPECT_EQ(g_iCoin, 300);
    {
        // Going to the background and the end of the Player are both moments when a save could
        // happen. Neither may write through the link or put a file in its place.
        Player player({.dataDirectory = data.path()});
        g_iCoin = 1;
        player.background();
    }
    EXPECT_EQ(outside.read("UserData.db"), theirs);
    EXPECT_TRUE(std::filesystem::is_symlink(data / "UserData.db"));
}

// A load that fails because the disk is full leaves the set-up pending, unlike one that fails
// because the database is locked: there later saves stay refused, here one makes the store once
// there is room.
TEST_F(UserDataTest, AStoreThatAFullDiskKeptFromBeingSetUpIsSetUpByTheNextSave) {
    {
        const FullDisk full;
        EXPECT_FALSE(UserData::load());
        g_iCoin = 100;
        EXPECT_FALSE(UserData::save());
    }
    // Changed after the failed save. The row then shows 2, so savePending() writes the counts as
    // they are now and not as they were when the save failed.
    g_iProp_Ice = 2;
    EXPECT_TRUE(UserData::savePending());
    EXPECT_EQ(row(), "0 100 0 2 0 0 0 ");
    // Once the set-up is done, an ordinary save updates the same row.
    --g_iProp_Ice;
    EXPECT_TRUE(UserData::save());
    EXPECT_EQ(row(), "0 100 0 1 0 0 0 ");
}

// The pending set-up may create a store only where there still is none. Even a table exactly like
// the game's is left alone, because its 42 coins were never loaded and the 100 in memory would
// replace them.
TEST_F(UserDataTest, TheLateSetUpLeavesAloneAFileInWhichATableHasAppearedSince) {
    struct Case {
        const char* what;
        const char* statements;
    };
    const Case cases[] = {
        {"a stranger's table", "CREATE TABLE notes (n TEXT); INSERT INTO notes VALUES('x')"},
        {"the game's table, made by another program",
         "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, wsheet "
         "INTEGER, ysheet INTEGER, sprite INTEGER); INSERT INTO T_UserData VALUES(0, 42, 0, 0, 0, 0, 0)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry);
        {
            // With the disk full, load() cannot set up the store, which leaves the set-up pending
            // when the other table appears.
            const FullDisk full;
            EXPECT_FALSE(UserData::load());
        }
        sql(test.statements);
        const std::string before = data.read("UserData.db");
        g_iCoin = 100;
        EXPECT_FALSE(UserData::save());
        EXPECT_FALSE(UserData::savePending());
        // Comparing inside EXPECT_TRUE makes a failure print the message instead of two binary
        // files.
        EXPECT_TRUE(data.read("UserData.db") == before) << "the save wrote into the file";
    }
}

namespace {

// SQLite's journal and WAL headers keep their numbers in this byte order: 4096 becomes the bytes
// 00 00 10 00. The braces build the string from four characters, so zero bytes are kept.
std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// A rollback journal as a save that was cut off leaves it: a header sector that claims the database to have
/// had `claimedPages` pages of 4 KB, the pages of `before`, and the name of a super-journal if one is given.
std::string journal(const std::string& before, uint32_t claimedPages, const std::string& superJournal = "") {
    constexpr uint32_t kPage = 4096;
    constexpr uint32_t kSalt = 12345;
    const std::string magic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    const auto pages = static_cast<uint32_t>(before.size() / kPage);
    std::string text = magic + bigEndian(pages) + bigEndian(kSalt) + bigEndian(claimedPages) +
                       bigEndian(512) + bigEndian(kPage);
    // The header's fields take 28 bytes, but the first page record begins at the next sector, and
    // the header gives the sector size as 512.
    text.resize(512);
    for (uint32_t page = 0; page < pages; ++page) {
        const std::string bytes = before.substr(page * kPage, kPage);
        // SQLite's journal checksum is the salt plus every 200th byte counted from the page's end:
        // offsets 3896, 3696 and so on down to 96, twenty bytes in all. Playback stops at a record
        // whose sum does not match, so the pages would otherwise not be restored.
        uint32_t sum = kSalt;
        for (int at = kPage - 200; at > 0; at -= 200)
            sum += static_cast<unsigned char>(bytes[at]);
        text += bigEndian(page + 1) + bytes + bigEndian(sum);
    }
    if (!superJournal.empty()) {
        uint32_t sum = 0;
        for (const char letter : superJournal)
            sum += static_cast<unsigned char>(letter);
        // The name is stored under the number of the page that holds SQLite's lock bytes, 2^30 /
        // 4096 + 1 = 262,145, which never holds content. Its length, its checksum and the eight
        // opening bytes follow, because SQLite looks for the name from the journal's end
        // backwards.
        text += bigEndian((1u << 30) / kPage + 1) + superJournal + bigEndian(superJournal.size()) +
                bigEndian(sum) + magic;
    }
    return text;
}

/// Makes the commits of a WAL claim a database of 2^31 pages, in the header of its first page too, with the
/// checksums that make SQLite believe them.
void claimBillionsOfPages(std::string& wal) {
    const auto at = [&](size_t offset) {
        uint32_t value = 0;
        for (size_t byte = 0; byte < 4; ++byte)
            value = value << 8 | static_cast<unsigned char>(wal[offset + byte]);
        return value;
    };
    const auto put = [&](size_t offset, uint32_t value) { wal.replace(offset, 4, bigEndian(value)); };
    // The lowest bit of the first word tells the byte order in which the checksums read their
    // words. The fields themselves are big-endian in either case.
    const bool isBigEndian = at(0) & 1; // otherwise the checksums take the words as this machine does
    const auto word = [&](size_t offset) {
        uint32_t value = 0;
        std::memcpy(&value, &wal[offset], 4);
        return isBigEndian ? at(offset) : value;
    };
    const uint32_t page = at(8);
    // The header is not changed, so its stored checksum is the right start for the chain.
    uint32_t first = at(24);
    uint32_t second = at(28);
    // Takes two words at a time, each sum feeding the other, and wraps at 2^32 as the format
    // requires.
    const auto addUp = [&](size_t from, size_t to) {
        for (size_t offset = from; offset < to; offset += 8) {
            first += word(offset) + second;
            second += word(offset + 4) + first;
        }
    };
    // A last frame that is cut short is not touched.
    for (size_t frame = 32; frame + 24 + page <= wal.size(); frame += 24 + page) {
        // Page 1 begins with the database header, whose bytes 28 to 31 hold the size in pages.
        if (at(frame) == 1)
            put(frame + 24 + 28, 1u << 31);
        // This field is zero except in a frame that ends a commit, where it gives the size of the
        // database after it. Both changes must be made before the frame is summed below.
        if (at(frame + 4) != 0)
            put(frame + 4, 1u << 31);
        // Only the first 8 bytes of the frame header and the page are covered. The salts and the
        // checksum itself are left out.
        addUp(frame, frame + 8);
        addUp(frame + 24, frame + 24 + page);
        put(frame + 16, first);
        put(frame + 20, second);
    }
}

/// The calls of `evaluated()`, a function of every connection that tells whether an expression ran.
int g_evaluations = 0;

// Has the signature of an extension's entry point, so SQLite can call it for each new connection.
// SQLITE_INNOCUOUS lets a schema use the function even with trusted_schema off, and generated
// columns accept only deterministic functions; without the flags a count of zero could just mean
// that SQLite had refused the function.
int addEvaluated(sqlite3* database, const char**, const sqlite3_api_routines*) {
    const auto count = [](sqlite3_context* context, int, sqlite3_value**) {
        ++g_evaluations;
        sqlite3_result_int(context, 1);
    };
    return sqlite3_create_function(database, "evaluated", 0,
                                   SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC, nullptr, count,
                                   nullptr, nullptr);
}

/// Every file in the folder, with its bytes.
std::map<std::string, std::string> filesIn(const TempDirectory& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files[entry.path().filename()] = folder.read(entry.path().filename());
    return files;
}

} // namespace

TEST_F(UserDataTest, AStrangersFileIsSetAsideWithTheFilesBesideItAndNothingElseIsTouched) {
    struct Case {
        const char* what;
        // Called with the bytes of a store that the game has just made and the path of a file in
        // another folder. It turns that store into one that load() must not use.
        std::function<void(const std::string& stored, const std::string& outside)> harm;
        const char* besides; ///< The file beside the database that is set aside with it.
    };
    // Captures the text by value, because the strings built in the case list are gone when the
    // case runs.
    const auto statements = [this](const std::string& text) {
        return [this, text](const std::string&, const std::string&) { sql(text.c_str()); };
    };
    // Cuts the store or pads it with zeros: 5462 bytes are one page and 1366 bytes of the next,
    // while 1,048,576 + 4096 is one page past the limit.
    const auto sized = [this](size_t bytes) {
        return [this, bytes](std::string stored, const std::string&) {
            stored.resize(bytes);
            data.write("UserData.db", stored);
        };
    };
    const auto besideIt = [this](const char* name, std::function<void(const std::string& path)> make) {
        return [this, name, make](const std::string&, const std::string&) { make(data / name); };
    };
    // The column list is left open, so that a case can either add a CHECK or close it with a
    // parenthesis.
    constexpr char kTable[] =
        "DROP TABLE T_UserData; CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, "
        "gift INTEGER, ice INTEGER, wsheet INTEGER, ysheet INTEGER, sprite INTEGER";
    const Case cases[] = {
        {"larger than 1 MB", sized(1'048'576 + 4096), ""},
        {"cut short inside a page", sized(5462), ""},
        {"cut short inside a free page, which SQLite's own check passes",
         [this](const std::string&, const std::string&) {
             // Dropping the table leaves its page 3 on the list of free pages. The cut at 10,192
             // bytes keeps pages 1 and 2 whole and 2000 bytes of page 3.
             sql("CREATE TABLE notes (n TEXT); DROP TABLE notes");
             data.write("UserData.db", data.read("UserData.db").substr(0, 2 * 4096 + 2000));
         },
         ""},
        {"a page of another table that fails the check",
         [this](const std::string&, const std::string&) {
             sql("CREATE TABLE notes (n TEXT); INSERT INTO notes VALUES('x')");
             std::string stored = data.read("UserData.db");
             // Page 3, the root of `notes`, begins at byte 8192, and bytes 3 and 4 of a page's
             // header hold its number of cells. The game's own table on page 2 stays intact.
             stored[2 * 4096 + 3] = stored[2 * 4096 + 4] = '\xff'; // its page claims 65,535 cells
             data.write("UserData.db", stored);
         },
         ""},
        {"a generated column",
         statements("ALTER TABLE T_UserData ADD COLUMN big TEXT AS (printf('%.*c', 400000000, 'x'))"), ""},
        {"a CHECK",
         statements((std::string(kTable) + ", CHECK (coin >= 5000)); INSERT INTO T_UserData VALUES(0, "
                                           "9000, 0, 2, 0, 0, 0)")),
         ""},
        {"a virtual table",
         statements("DROP TABLE T_UserData; CREATE VIRTUAL TABLE T_UserData USING rtree(id, coin, gift, ice, "
                    "wsheet, ysheet, sprite); INSERT INTO T_UserData VALUES(0, 1234, 1234, 2, 2, 0, 0)"),
         ""},
        {"a view",
         statements("DROP TABLE T_UserData; CREATE VIEW T_UserData AS SELECT 0 AS id, 1234 AS coin"), ""},
        {"a trigger that drops the save",
         statements("CREATE TRIGGER t BEFORE UPDATE ON T_UserData BEGIN SELECT RAISE(IGNORE); END"), ""},
        {"an index that computes",
         statements("CREATE INDEX i ON T_UserData(length(printf('%.*c', 100000000, 'x')) + coin)"), ""},
        {"another table, with an index, a trigger and a view of its own",
         statements("CREATE TABLE notes (n TEXT); CREATE INDEX byText ON notes(n); INSERT INTO notes "
                    "VALUES('x'); CREATE TRIGGER kept AFTER INSERT ON notes BEGIN DELETE FROM notes; END; "
                    "CREATE VIEW seen AS SELECT n FROM notes"),
         ""},
        {"another table made before the game's",
         statements("DROP TABLE T_UserData; CREATE TABLE notes (n TEXT); INSERT INTO notes VALUES('x'); " +
                    std::string(kTable).substr(std::strlen("DROP TABLE T_UserData; ")) +
                    "); INSERT INTO T_UserData VALUES(0, 1234, 0, 2, 0, 0, 0)"),
         ""},
        {"another table whose CHECK SQLite's own check would evaluate",
         statements("CREATE TABLE notes (n CHECK (evaluated())); INSERT INTO notes VALUES(1)"), ""},
        {"another table whose generated column may not be NULL",
         statements("CREATE TABLE notes (n, g AS (evaluated()) NOT NULL); INSERT INTO notes (n) VALUES(1)"),
         ""},
        {"the game's table named in other letters, which SQLite's own check passes",
         statements("PRAGMA writable_schema = ON; "
                    "UPDATE sqlite_master SET name = 't_userdata', tbl_name = 't_userdata'"),
         ""},
        {"views of a hundred columns filling its 1 MB, whose schema alone needs more than 16 MB",
         [this](const std::string&, const std::string&) {
             std::string views = "BEGIN; ";
             // Each view's text is about 227 bytes, so 3700 of them take some 840,000 bytes before
             // SQLite's overhead.
             for (int view = 0; view < 3700; ++view) {
                 views += "CREATE VIEW v" + std::to_string(view) + " AS SELECT 1";
                 for (int column = 1; column < 100; ++column)
                     views += ",1";
                 views += "; ";
             }
             sql((views + "COMMIT").c_str());
             // Makes sure that the file is set aside for its schema and not for its size.
             ASSERT_LT(std::filesystem::file_size(data / "UserData.db"), 1'048'576u);
         },
         ""},
        {"a header in WAL mode",
         [this](std::string stored, const std::string&) {
             // Bytes 18 and 19 of the header are the versions for writing and reading, and 2
             // stands for WAL mode. No WAL lies beside the file here, so the header alone must be
             // enough.
             stored[18] = stored[19] = 2;
             data.write("UserData.db", stored);
         },
         ""},
        {"the WAL that a killed writer in WAL mode left",
         [this](const std::string&, const std::string&) {
             writeAsAKilledWalWriter("UPDATE T_UserData SET coin = 4321");
         },
         "UserData.db-wal"},
        {"another copy's WAL beside it in rollback mode",
         [this](const std::string& stored, const std::string&) {
             writeAsAKilledWalWriter("UPDATE T_UserData SET coin = 4321");
             // Without the shared memory and with the first bytes put back, the WAL lies beside a
             // database whose header says rollback mode, as if it came from a different copy.
             std::filesystem::remove(data / "UserData.db-shm");
             data.write("UserData.db", stored);
         },
         "UserData.db-wal"},
        {"the shared memory of a WAL beside it",
         besideIt("UserData.db-shm",
                  [this](const std::string&) { data.write("UserData.db-shm", std::string(32768, '\0')); }),
         "UserData.db-shm"},
        {"a second name outside the folder",
         [this](const std::string&, const std::string& outside) {
             // Both names lead to the same file, so a write through the name in the data folder
             // would change the one outside as well. The comparison of the other folder at the end
             // would show it.
             std::filesystem::create_hard_link(
                 data / "UserData.db", std::filesystem::path(outside).replace_filename("UserData.db"));
         },
         ""},
        {"a journal with a second name outside the folder, whose first byte is 0",
         [this](const std::string&, const std::string& outside) {
             const std::filesystem::path zeros = std::filesystem::path(outside).replace_filename("zeros");
             // SQLite takes a journal whose first byte is 0 as having nothing to roll back, so it
             // would not count as a reason for recovery. Writing a new journal into it would still
             // change the file outside.
             engine::files::write(zeros, std::string(32, '\0'));
             std::filesystem::create_hard_link(zeros, data / "UserData.db-journal");
         },
         "UserData.db-journal"},
        {"a FIFO as its journal",
         besideIt("UserData.db-journal", [](const std::string& path) { mkfifo(path.c_str(), 0600); }),
         "UserData.db-journal"},
        {"a link as its journal",
         [this](const std::string& stored, const std::string& outside) {
             std::filesystem::create_symlink(outside, data / "UserData.db-journal");
             // The header page stays whole while the table's page becomes zeros, so the database
             // is unusable as well. The file that the link points to must come through unchanged.
             data.write("UserData.db", stored.substr(0, 4096) + std::string(4096, '\0'));
         },
         "UserData.db-journal"},
        {"a journal that names a file outside as its super-journal",
         [this](const std::string& stored, const std::string& outside) {
             // After a rollback SQLite reads the file named as super-journal and deletes it if no
             // journal listed there still refers to it. Here that would be the player's file in
             // the other folder.
             data.write("UserData.db-journal", journal("", 2, outside));
             (void)stored;
         },
         "UserData.db-journal"},
        {"a journal that names the database's own WAL as its super-journal",
         [this](const std::string&, const std::string&) {
             // It lists one journal, which is not there, so SQLite would take it as done with.
             data.write("UserData.db-wal", data / "UserData.db-shm" + '\0');
             data.write("UserData.db-journal", journal("", 2, data / "UserData.db-wal"));
         },
         "UserData.db-wal"},
        {"a journal larger than 1 MB",
         [this](const std::string&, const std::string&) {
             std::string text = journal("", 2);
             text.resize(1'048'576 + 1);
             data.write("UserData.db-journal", text);
         },
         "UserData.db-journal"},
        {"a journal that claims a database one page past 1 MB, which its playback would grow to",
         [this](const std::string& stored, const std::string&) {
             sql("UPDATE T_UserData SET coin = 9999");
             // The journal's pages and checksums are valid and would bring the 1234 coins back.
             // Only the claimed size, 257 pages or 1,052,672 bytes, is past the limit of 256
             // pages.
             data.write("UserData.db-journal", journal(stored, 257));
         },
         "UserData.db-journal"},
        {"a journal that claims a million pages",
         [this](const std::string&, const std::string&) {
             data.write("UserData.db-journal", journal("", 1'000'000));
         },
         "UserData.db-journal"},
        {"a WAL whose commits claim 2^31 pages, which checking them would need 256 MB to map",
         [this](const std::string&, const std::string&) {
             // Creating a table changes the schema on page 1, so the WAL holds a copy of that page
             // whose header can be changed too.
             writeAsAKilledWalWriter("UPDATE T_UserData SET coin = 4321; CREATE TABLE notes (n TEXT)");
             std::string wal = data.read("UserData.db-wal");
             claimBillionsOfPages(wal);
             data.write("UserData.db-wal", wal);
             // Without the shared memory, SQLite has to rebuild its index from the WAL, and so
             // meets the claimed sizes.
             std::filesystem::remove(data / "UserData.db-shm");
         },
         "UserData.db-wal"},
        {"a FIFO as the shared memory of its WAL",
         [this](const std::string&, const std::string&) {
             // WAL mode stays in the database's header after this connection closes, while the WAL
             // and its shared memory are removed, which leaves the name free for the FIFO.
             sql("PRAGMA journal_mode = WAL");
             mkfifo((data / "UserData.db-shm").c_str(), 0600);
         },
         "UserData.db-shm"},
    };
    // Applies to every connection opened from now on, UserData's as well as the one that sql()
    // uses to create the tables that call evaluated(). It is cancelled after the loop so that
    // later tests do not get it.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(addEvaluated));
    const TempDirectory elsewhere;
    const std::string outside = elsewhere / "storyConfig.xml";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // as_const gives both pointers the same type, which the braced list needs. Both folders
        // are emptied, because a case can also leave files in the other one.
        for (const TempDirectory* folder : {&std::as_const(data), &elsewhere}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder->path()))
                std::filesystem::remove_all(entry);
        }
        elsewhere.write("storyConfig.xml", "a player's opened worlds");
        const std::string stored = writeGamesStore();
        test.harm(stored, outside);
        // Taken after the harm, since some cases add a second name or a file to the other folder
        // themselves.
        const auto outsideBefore = filesIn(elsewhere);

        const LogCapture log;
        // Resets the peak to what is in use now, so the memory that building the case took does
        // not count. The evaluations are cleared here for the same reason: inserting the case's
        // own rows already runs its CHECK.
        sqlite3_memory_highwater(true);
        g_evaluations = 0;
        EXPECT_TRUE(loadAfresh());
        EXPECT_LE(sqlite3_memory_highwater(true), 16 << 20); // SQLite's memory while it reads the file
        EXPECT_EQ(g_evaluations, 0) << "an expression of the file's ran";
        EXPECT_EQ(g_iCoin, 300);
        EXPECT_TRUE(log.has("UserData.db is damaged"));
        EXPECT_TRUE(data.has("UserData.db.damaged"));
        if (*test.besides) {
            // symlink_status looks at the name itself, so a link or a FIFO that was set aside is
            // found without being followed or opened.
            std::error_code error;
            EXPECT_TRUE(std::filesystem::exists(
                std::filesystem::symlink_status(data / (test.besides + std::string(".damaged")), error)));
        }
        // The largest case is one page past 1 MB. A bigger file here would mean that a journal had
        // been played back into it.
        EXPECT_LE(data.read("UserData.db.damaged").size(), 1'048'576u + 4096);
        // The new store must be usable straight away, and its save must not reach the other folder
        // either.
        g_iCoin = 77;
        EXPECT_TRUE(UserData::save());
        EXPECT_EQ(row(), "0 77 0 0 0 0 0 ");
        EXPECT_EQ(filesIn(elsewhere), outsideBefore);
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(addEvaluated));
}

// The database and the files beside it belong together, so when one of those cannot be moved the
// database keeps its name and its bytes as well. The second start shows that the first left
// nothing behind that changes the outcome.
TEST_F(UserDataTest, ADatabaseBesideAFileThatCannotBeMovedIsLeftAloneUnread) {
    // Folders that are not empty can be neither renamed over each other nor removed.
    for (const char* beside : {"UserData.db-journal", "UserData.db-shm"}) {
        SCOPED_TRACE(beside);
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry);
        const std::string stored = writeGamesStore();
        // Both the name and its .damaged counterpart are taken by folders with a file inside, so
        // neither moving nor clearing the way can succeed.
        for (const std::string& name : {std::string(beside), beside + std::string(".damaged")})
            data.write(name + "/a stranger's", "kept");
        for (int start = 0; start < 2; ++start) {
            EXPECT_FALSE(loadAfresh());
            g_iCoin = 77;
            EXPECT_FALSE(UserData::save());
        }
        EXPECT_EQ(data.read("UserData.db"), stored);
        EXPECT_FALSE(data.has("UserData.db.damaged"));
    }
}

TEST(DatabaseFilesTest, NoWriteOrTruncationGrowsAFilePastOneMegabyte) {
    const TempDirectory data;
    sqlite3_vfs* layer = sqlite3_vfs_find(DatabaseFiles::name());
    // A VFS tells in szOsFile how much room its file object needs, and the caller provides it.
    // xClose does not free it, so the vector must outlive the file, as must `path`, to which the
    // VFS may keep a pointer.
    std::vector<char> space(layer->szOsFile);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    const std::string path = data / "UserData.db";
    int flags = 0;
    ASSERT_EQ(layer->xOpen(layer, path.c_str(), file,
                           SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &flags),
              SQLITE_OK);
    const std::string page(4096, 'x');
    // This write ends exactly at 1,048,576 bytes and is allowed. The next begins 100 bytes before
    // the limit and is 200 long, so it would end at 1,048,676 and is refused as if the disk were
    // full.
    EXPECT_EQ(file->pMethods->xWrite(file, page.data(), 4096, 1'048'576 - 4096), SQLITE_OK);
    EXPECT_EQ(file->pMethods->xWrite(file, page.data(), 200, 1'048'576 - 100), SQLITE_FULL);
    EXPECT_EQ(file->pMethods->xTruncate(file, 1'048'576 + 1), SQLITE_FULL);
    // Shrinking still works, and the final size of 4096 shows that the refused calls did not take
    // effect later.
    EXPECT_EQ(file->pMethods->xTruncate(file, 4096), SQLITE_OK);
    file->pMethods->xClose(file);
    EXPECT_EQ(std::filesystem::file_size(path), 4096u);
}

// The counterpart of the files that are set aside: these look unusual but are the game's own, so
// their counts must load, nothing may be logged as damaged, and the next save must work.
TEST_F(UserDataTest, EarlierFilesReadUnchanged) {
    struct Case {
        const char* what;
        std::function<void(const std::string& stored)> change;
        int coins;
    };
    const Case cases[] = {
        {"as large as 1 MB",
         [this](std::string stored) {
             // Padded with zeros to exactly 256 pages, the largest size that is accepted.
             stored.resize(1'048'576);
             data.write("UserData.db", stored);
         },
         1234},
        {"a journal that a save cut off by a kill left, which is rolled back",
         [this](const std::string& stored) {
             // The file says 9999 and the journal holds the pages from before that change, so a
             // load that rolls back finds 1234. The claimed 2 pages are the store's real size.
             sql("UPDATE T_UserData SET coin = 9999");
             data.write("UserData.db-journal", journal(stored, 2));
         },
         1234},
        {"made by the earlier builds' statement, whose id is the row's key",
         [this](const std::string&) { writeEarlierStore(1234); }, 1234},
        {"a journal that a save cut off by a kill left in a file of the earlier statement",
         [this](const std::string&) {
             const std::string earlier = writeEarlierStore(4321);
             sql("UPDATE T_UserData SET coin = 9999");
             data.write("UserData.db-journal", journal(earlier, earlier.size() / 4096));
         },
         4321},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove_all(entry);
        test.change(writeGamesStore());

        const LogCapture log;
        ASSERT_TRUE(loadAfresh());
        EXPECT_EQ(std::tuple(g_iCoin, g_iProp_Ice), std::tuple(test.coins, 2));
        EXPECT_FALSE(log.has("damaged"));
        --g_iProp_Ice;
        ASSERT_TRUE(UserData::save());
        EXPECT_EQ(row(), "0 " + std::to_string(test.coins) + " 0 1 0 0 0 ");
        // Once the rollback and the save are complete, no journal may remain that a later start
        // would play back again.
        EXPECT_FALSE(data.has("UserData.db-journal"));
    }
}

// load() accepted this file, so the refusal has to come from save() examining it again. If the
// update ran, the trigger would add 50,000,000 bytes, far more than the limit of 1 MB.
TEST_F(UserDataTest, ASaveWritesNothingIntoAFileThatHasBecomeAStrangers) {
    writeGamesStore();
    ASSERT_TRUE(loadAfresh());
    sql("CREATE TABLE big (b); CREATE TRIGGER t AFTER UPDATE ON T_UserData BEGIN "
        "INSERT INTO big VALUES(zeroblob(50000000)); END");
    g_iCoin = 5;
    EXPECT_FALSE(UserData::save());
    EXPECT_EQ(row(), "0 1234 0 2 0 0 0 ");
    EXPECT_LT(std::filesystem::file_size(data / "UserData.db"), 1'048'576u);
}

TEST_F(UserDataTest, ADatabaseThatAnotherProgramHoldsIsWaitedForAWhile) {
    writeGamesStore();
    // The pipe keeps the two processes in order: the child writes its byte only after taking the
    // lock, and the parent's read blocks until then, so the load is sure to meet a locked
    // database.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* database = nullptr;
        sqlite3_open((data / "UserData.db").c_str(), &database);
        sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        [[maybe_unused]] const auto written = write(held[1], "x", 1);
        usleep(2'500'000); // within the three seconds that the store waits

        // The end of the process closes its files and so releases the lock. The load, which has
        // been waiting since, can then go on and find the 1234 coins.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(held[0], &byte, 1), 1);
    EXPECT_TRUE(loadAfresh());
    EXPECT_EQ(g_iCoin, 1234);
    waitpid(holder, nullptr, 0);
    close(held[0]);
    close(held[1]);
}
