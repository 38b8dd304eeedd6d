/*
 * Checks that the player's counts reach UserData.db, or stay in memory, when the file is locked,
 * read-only, full, emptied or not the game's own. The counts are globals: a load fills them, a
 * purchase changes them and a save point writes them. So the tests call UserData directly or play
 * a purchase through the store, then read the file with SQLite itself or by loading again. Locks
 * are held by a second connection, and a replaceable clock lets long waits be measured without
 * spending them.
 */
#include "DatabaseFiles.h"
#include "DatabaseHolder.h"
#include "LogCapture.h"
#include "PlainUser.h"
#include "Player.h"
#include "StoreAtItsBound.h"
#include "TempDirectory.h"
#include "UserData.h"
#include "core/Handle.h"
#include "io/Files.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <utility>

namespace {

class UserDataSaveTest : public testing::Test {
protected:
    // Sets the data directory for tests that call UserData without starting a Player.
    UserDataSaveTest() { engine::files::setDirectories("", data.path()); }

    /// The rows of the file as the next start finds them.
    std::string rows() const {
        // Opened apart from the game and for reading only, so that looking at the file cannot mend
        // or change it.
        sqlite3* opened = nullptr;
        sqlite3_open_v2((data / "UserData.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const engine::Handle<sqlite3, sqlite3_close> database(opened);
        std::string values;
        // Called once a row. The values come in the order id, coin, gift, ice, wsheet, ysheet,
        // sprite, each with a space after it, and rows follow one another without a break: "0 4880
        // 0 0 0 1 0 " is one row.
        sqlite3_exec(
            opened, "SELECT * FROM T_UserData",
            [](void* text, int count, char** row, char**) {
                for (int column = 0; column < count; ++column)
                    *static_cast<std::string*>(text) +=
                        (row[column] ? row[column] : "NULL") + std::string(" ");
                return 0;
            },
            &values, nullptr);
        return values;
    }

    /// Starts on the world page, buys an ideas eliminate prop for 120 coins and closes the store, which
    /// saves. What another program does to the file while the game runs is done `meanwhile`.
    void buyAProp(const std::function<void()>& meanwhile = [] {}) const {
        // The player is destroyed on return, so the end of the game, with its own attempt to save,
        // is part of every purchase.
        Player player({.start = {.screen = "RoomLayer"}, .dataDirectory = data.path()});
        player.wait(1);
        // After the start has read the file and before anything is bought, so the game still works
        // from what it read.
        meanwhile();
        player.tapOn("Shop.png");
        player.wait(1);
        player.tapOn("120.png");
        player.tapOn("Back.png");
        player.wait(0.5f);
    }

    /// What a new process would read.
    std::array<int, 6> countsAtTheNextStart() const {
        // A load that left the coins alone would show as -1 instead of passing with the value that
        // the test had set.
        g_iCoin = -1;
        UserData::load();
        return {g_iCoin, g_iProp_Gift, g_iProp_Ice, g_iProp_WSheet, g_iProp_YSheet, g_iProp_Sprite};
    }

    TempDirectory data;
};

/// The test's clock in place of the store's while it exists. Its time passes only in naps, and each nap takes
/// a millisecond longer than it asks, as on a loaded machine, so that a wait is timed exactly.
class NappingClock {
public:
    // Puts the test's clock in and keeps the one it replaces, which the destructor puts back. The
    // load or save to be timed has to run in between.
    NappingClock()
        : m_real(std::exchange(DatabaseFiles::clock(),
                               {.now = [] { return s_time; },
                                .nap = [](std::chrono::microseconds time) { s_time += time + kLateness; }})) {
    }
    ~NappingClock() { DatabaseFiles::clock() = m_real; }
    // A copy would put the real clock back at its own end, while the first one is still in use.
    NappingClock(const NappingClock&) = delete;
    NappingClock& operator=(const NappingClock&) = delete;

    /// The time that has passed since the last call.
    static std::chrono::microseconds take() {
        // Moves the mark up to the present and returns the distance from the old one. The tests
        // call it once just before a wait to drop the time gone by, and once after to read the
        // wait.
        return std::chrono::duration_cast<std::chrono::microseconds>(s_time - std::exchange(s_mark, s_time));
    }

    static constexpr std::chrono::milliseconds kLateness{1};

private:
    // Static, as the functions given to the store capture nothing. The time runs on from one clock
    // to the next, so only differences mean anything.
    static inline std::chrono::steady_clock::time_point s_time;
    static inline std::chrono::steady_clock::time_point s_mark;
    DatabaseFiles::Clock m_real;
};

} // namespace

/// The longest that a wait may pass its bound by: the nap in which the bound was reached.
constexpr std::chrono::milliseconds kOneNap{5};

TEST_F(UserDataSaveTest, TheStartAndTheEndWaitThreeSecondsForALockAndASavePointTwoFramesByTheClock) {
    using std::chrono::milliseconds;
    // A wait ends at the first look at the clock past its end: within the lateness of the nap that reached
    // it, as no nap asks for more than is left, and on the end itself when a look falls there. The start's
    // 500 naps of 6 ms end on it.
    constexpr milliseconds kLateness = NappingClock::kLateness;
    const NappingClock clock;
    ASSERT_TRUE(UserData::load());
    g_iCoin = 5000;
    ASSERT_TRUE(UserData::save());
    {
        // An exclusive lock keeps others even from reading, so the start cannot learn the player's
        // counts.
        const DatabaseHolder writer(data / "UserData.db", "BEGIN EXCLUSIVE");
        const LogCapture log;
        NappingClock::take();
        EXPECT_FALSE(UserData::load());
        EXPECT_EQ(NappingClock::take(), milliseconds(3000));
        EXPECT_TRUE(
            log.has("UserData.db is busy with another program past the start's wait of 3 s; the game "
                    "goes on with a new player's counts and saves nothing over the file until the next "
                    "start"))
            << log.text();
    }
    // Needed after the failed start, which saves nothing over the file until a start has read it.
    ASSERT_TRUE(UserData::load());
    g_iCoin = 4880;
    ++g_iProp_YSheet;
    // An open read lets others read but not finish a write; the exclusive lock stops both. The
    // save has to wait out either in the same way.
    for (const char* lock : {"BEGIN; SELECT coin FROM T_UserData", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        {
            const DatabaseHolder holder(data / "UserData.db", lock);
            // The second round shows that a failed save point leaves the counts pending and that
            // the next one waits its full time again.
            for (int savePoint = 0; savePoint < 2; ++savePoint) {
                const LogCapture log;
                NappingClock::take();
                EXPECT_FALSE(UserData::savePending());
                const auto waited = NappingClock::take();
                // Five naps of 5 ms pass 30 ms by this clock. The sixth asks for the 3 that are
                // left and takes 4, so the wait comes to 34.
                EXPECT_GE(waited, milliseconds(33)); // two frames
                EXPECT_LE(waited, milliseconds(33) + kLateness);
                EXPECT_TRUE(log.has("UserData.db is busy with another program past the save point's wait of "
                                    "33 ms; the counts wait in memory for the next save point"))
                    << log.text();
            }
            // No save point follows the end, so the counts that it cannot save are named as lost.
            const LogCapture log;
            NappingClock::take();
            EXPECT_FALSE(UserData::saveAtTheEnd());
            EXPECT_EQ(NappingClock::take(), milliseconds(3000));
            EXPECT_TRUE(log.has("UserData.db is busy with another program past the end's wait of 3 s; this "
                                "session's unsaved counts are lost: coins 4880, gift 0, ice 0, wsheet 0, "
                                "ysheet 1, sprite 0"))
                << log.text();
            EXPECT_FALSE(log.has("next save point"));
        }
        // Read after the holder is gone, as its exclusive lock would keep this connection out too.
        // The file still has the counts of the last good save.
        EXPECT_EQ(rows(), "0 5000 0 0 0 0 0 ");
    }
    // The counts were only reported as lost, not dropped: with the lock gone they are still there
    // to be saved.
    EXPECT_TRUE(UserData::savePending());
    EXPECT_EQ(countsAtTheNextStart(), (std::array{4880, 0, 0, 0, 1, 0}));
}

TEST_F(UserDataSaveTest, WaitsOnTheRealClockEndSoonAfterTheirBounds) {
    using std::chrono::milliseconds;
    using Clock = std::chrono::steady_clock;
    // Loose, for a loaded machine: the exact bounds are pinned on the test's clock.
    constexpr milliseconds kSlack{500};
    ASSERT_TRUE(UserData::load());
    // Held to the end of the test, so neither wait can end early by getting the lock.
    const DatabaseHolder writer(data / "UserData.db", "BEGIN EXCLUSIVE");
    g_iCoin = 4880;
    auto start = Clock::now();
    EXPECT_FALSE(UserData::save());
    auto waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(33));
    // With the nap and the slack this allows 538 ms, and the start below 3505.
    EXPECT_LE(waited, milliseconds(33) + kOneNap + kSlack);

    start = Clock::now();
    EXPECT_FALSE(UserData::load());
    waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(3000));
    EXPECT_LE(waited, milliseconds(3000) + kOneNap + kSlack);
}

TEST_F(UserDataSaveTest, AFileAtItsBoundWithAFullPageTakesAPurchaseAsAFreshFileThatTheNextStartReads) {
    ASSERT_TRUE(makeStoreAtItsBound(data / "UserData.db"));
    // Makes sure that the file really is at 1 MiB; on a smaller one the purchase might fit and
    // prove nothing.
    ASSERT_EQ(std::filesystem::file_size(data / "UserData.db"), 1'048'576u);
    {
        const LogCapture log;
        buyAProp();
        EXPECT_TRUE(
            log.has("UserData.db cannot take the save; a fresh file with the player's row is put in its "
                    "place"));
    }
    // The 120 coins are taken off 5000 and the second-last count goes up by one. The other counts
    // come over from the old file unchanged.
    EXPECT_EQ(rows(), "0 4880 0 1 1 2 1 ");
    EXPECT_EQ(countsAtTheNextStart(), (std::array{4880, 0, 1, 1, 2, 1}));
    // The old file was sound, only full, so it is not set aside as a damaged one.
    EXPECT_FALSE(data.has("UserData.db.damaged"));
    EXPECT_LE(std::filesystem::file_size(data / "UserData.db"), 8192u);
    // A fresh file is made under a name of its own first, and none of these may stay behind.
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("UserData.db.new")) << entry.path();

    // Now the game's own file, which takes the next purchase in its place.
    const LogCapture log;
    buyAProp();
    EXPECT_EQ(countsAtTheNextStart(), (std::array{4760, 0, 1, 1, 3, 1}));
    EXPECT_FALSE(log.has("fresh file"));
}

TEST_F(UserDataSaveTest, AReadOnlyFileIsSavedAllTheSameWhereItsFolderMayBeWritten) {
    struct Case {
        const char* what;
        const char* statements;
        int coins; ///< At the start.
    };
    // With the player's row gone the start keeps the 300 coins set below; otherwise it reads 5000
    // from the file.
    const Case cases[] = {
        {"the game's own", "UPDATE T_UserData SET coin = 5000", 5000},
        {"without the player's row", "DELETE FROM T_UserData", 300},
        {"without the table", "DROP TABLE T_UserData", 300},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Removing the file gives each case a store of its own, without the permissions of the
        // round before.
        std::filesystem::remove(data / "UserData.db");
        g_iCoin = 300;
        g_iProp_YSheet = 0;
        ASSERT_TRUE(UserData::load());
        {
            sqlite3* opened = nullptr;
            sqlite3_open((data / "UserData.db").c_str(), &opened);
            // Closes the connection at the end of the block, before the file is made read-only.
            const engine::Handle<sqlite3, sqlite3_close> database(opened);
            sqlite3_exec(opened, test.statements, nullptr, nullptr, nullptr);
        }
        std::filesystem::permissions(data / "UserData.db", std::filesystem::perms::owner_read);
        const PlainUser plain;
        {
            const LogCapture log;
            buyAProp();
            EXPECT_TRUE(
                log.has("UserData.db cannot take the save; a fresh file with the player's row is put in its "
                        "place"));
            // A file that may not be written must not be taken for one that is locked.
            EXPECT_FALSE(log.has("busy")) << log.text();
        }
        EXPECT_EQ(countsAtTheNextStart(), (std::array{test.coins - 120, 0, 0, 0, 1, 0}));
        // The second purchase goes to the file that the first put in place, so 240 coins are gone
        // in all.
        buyAProp();
        EXPECT_EQ(countsAtTheNextStart(), (std::array{test.coins - 240, 0, 0, 0, 2, 0}));
    }
}

TEST_F(UserDataSaveTest, WhatNoFreshFileCanTakeWaitsInMemoryForTheNextSavePoint) {
    struct Case {
        const char* what;
        std::filesystem::perms folder;
        const char* besides; ///< A file left beside the database, which a fresh one must never meet.
        const char* logged;
    };
    const auto writable = std::filesystem::perms::owner_all;
    const Case cases[] = {
        {"a folder that cannot be written",
         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, nullptr, "cannot write"},
        // Not hot, so the start reads past it; but it lies in the place of a fresh file's journal.
        {"a journal", writable, "UserData.db-journal", "UserData.db-journal lies beside it"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::filesystem::permissions(data.path(), writable);
        // Empties the folder, so that no file of the case before can stand in the way of this one.
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove(entry);
        g_iCoin = 5000;
        g_iProp_YSheet = 0;
        ASSERT_TRUE(UserData::load());
        ASSERT_TRUE(UserData::save());
        if (test.besides)
            data.write(test.besides, std::string(512, '\0'));
        // The read-only file forces the save to go by way of a fresh one, which the folder or the
        // journal then prevents.
        std::filesystem::permissions(data / "UserData.db", std::filesystem::perms::owner_read);
        // Comes after the files are written, as a folder without write permission takes no new
        // ones.
        std::filesystem::permissions(data.path(), test.folder);
        const std::string before = data.read("UserData.db");
        {
            const PlainUser plain;
            const LogCapture log;
            g_iCoin = 4880;
            ++g_iProp_YSheet;
            EXPECT_FALSE(UserData::save());
            EXPECT_TRUE(log.has(test.logged)) << log.text();
            // A save that fails must leave the old file whole, down to the byte.
            EXPECT_EQ(data.read("UserData.db"), before);
            // Both hindrances are lifted, and the same counts, not set again, reach the file at
            // the next save point.
            std::filesystem::permissions(data.path(), writable);
            if (test.besides)
                std::filesystem::remove(data / test.besides);
            EXPECT_TRUE(UserData::savePending());
        }
        EXPECT_EQ(countsAtTheNextStart(), (std::array{4880, 0, 0, 0, 1, 0}));
    }
}

TEST_F(UserDataSaveTest, APurchaseAfterAnotherProgramDeletedThePlayersRowAddsItOnce) {
    g_iCoin = 5000;
    ASSERT_TRUE(UserData::load());
    // The row goes while the game runs, so an update alone would find nothing to change and the
    // purchase would be lost.
    buyAProp([this] {
        sqlite3* opened = nullptr;
        sqlite3_open((data / "UserData.db").c_str(), &opened);
        const engine::Handle<sqlite3, sqlite3_close> database(opened);
        sqlite3_exec(opened, "DELETE FROM T_UserData", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(rows(), "0 4880 0 0 0 1 0 ");
    buyAProp();
    // One row, not two: the second purchase updates the row that the first one added.
    EXPECT_EQ(rows(), "0 4760 0 0 0 2 0 ");
}

TEST_F(UserDataSaveTest, TheEndOfTheGameSavesOnceALockThatOutlastsTheSavePointsIsGone) {
    // Declared outside the purchase, so that the lock is not dropped when the callback returns.
    std::optional<DatabaseHolder> holder;
    const LogCapture log;
    // Two seconds outlast a save point's wait of 33 ms but not the three seconds at the end, which
    // saves the counts.
    buyAProp(
        [&] { holder.emplace(data / "UserData.db", "BEGIN EXCLUSIVE", std::chrono::milliseconds(2000)); });
    EXPECT_TRUE(log.has("the counts wait in memory for the next save point")) << log.text();
    EXPECT_FALSE(log.has("lost"));
    EXPECT_EQ(rows(), "0 180 0 0 0 1 0 ");
}

TEST_F(UserDataSaveTest, AStartThatALockKeptFromAddingTheRowOrTheTableSaysSoAndTheNextSavePointAddsIt) {
    struct Case {
        const char* what;
        const char* statements; ///< Null for an empty file.
        const char* rows;       ///< Once the lock has gone.
    };
    // The row with id 5 is not the player's. It has to stay as it is, and the new row with id 0
    // comes after it.
    const Case cases[] = {
        {"a table without the player's row",
         "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, wsheet "
         "INTEGER, ysheet INTEGER, sprite INTEGER); INSERT INTO T_UserData VALUES(5, 1000, 0, 0, 0, 0, 0)",
         "5 1000 0 0 0 0 0 0 300 0 0 0 0 0 "},
        {"an empty file", nullptr, "0 300 0 0 0 0 0 "},
    };
    // Each case waits out the start's three seconds, which pass on this clock at once.
    const NappingClock clock;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::filesystem::remove(data / "UserData.db");
        // SQLite takes a file of no bytes for a database without tables, which is the second case
        // as it stands.
        data.write("UserData.db", "");
        if (test.statements) {
            sqlite3* opened = nullptr;
            sqlite3_open((data / "UserData.db").c_str(), &opened);
            const engine::Handle<sqlite3, sqlite3_close> database(opened);
            sqlite3_exec(opened, test.statements, nullptr, nullptr, nullptr);
        }
        g_iCoin = 300;
        {
            // This lock lets others read but not write, so the start can see that the row or the
            // table is missing but cannot add it.
            const DatabaseHolder writer(data / "UserData.db", "BEGIN IMMEDIATE");
            const LogCapture log;
            EXPECT_FALSE(UserData::load());
            EXPECT_TRUE(
                log.has("UserData.db is busy with another program past the start's wait of 3 s; the "
                        "game goes on with a new player's counts and adds them to the file at the first "
                        "save point after the lock is gone"))
                << log.text();
            EXPECT_FALSE(log.has("error")) << log.text();
        }
        // Nothing was bought in between; the save is due because the start could not add the row.
        EXPECT_TRUE(UserData::savePending());
        EXPECT_EQ(rows(), test.rows);
        EXPECT_EQ(countsAtTheNextStart(), (std::array{300, 0, 0, 0, 0, 0}));
    }
}

TEST_F(UserDataSaveTest, AStrangersReadOnlyFileIsKeptAndNoReadOnlyFileIsTakenForALockedOne) {
    ASSERT_TRUE(UserData::load());
    {
        sqlite3* opened = nullptr;
        sqlite3_open((data / "UserData.db").c_str(), &opened);
        const engine::Handle<sqlite3, sqlite3_close> database(opened);
        // A table that the game does not know makes the file a stranger's, so no fresh file may
        // replace it.
        sqlite3_exec(opened, "CREATE TABLE extra (x); INSERT INTO extra VALUES('theirs')", nullptr, nullptr,
                     nullptr);
    }
    std::filesystem::permissions(data / "UserData.db", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
    const std::string before = data.read("UserData.db");
    const PlainUser plain;
    const LogCapture log;
    g_iCoin = 4880;
    EXPECT_FALSE(UserData::save());
    EXPECT_FALSE(UserData::saveAtTheEnd());
    // Compared with == so that a failure prints the message and not the bytes of two databases.
    EXPECT_TRUE(data.read("UserData.db") == before) << "the stranger's file was replaced";
    EXPECT_FALSE(log.has("fresh file")) << log.text();
    EXPECT_FALSE(log.has("busy")) << log.text();

    // Its next start keeps it aside, whole.
    EXPECT_TRUE(UserData::load());
    EXPECT_TRUE(data.read("UserData.db.damaged") == before);
}
