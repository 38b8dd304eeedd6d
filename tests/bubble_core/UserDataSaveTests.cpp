#include "DatabaseFiles.h"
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
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

class UserDataSaveTest : public testing::Test {
protected:
    UserDataSaveTest() { engine::files::setDirectories("", data.path()); }

    /// The rows of the file as the next start finds them.
    std::string rows() const {
        sqlite3* opened = nullptr;
        sqlite3_open_v2((data / "UserData.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const engine::Handle<sqlite3, sqlite3_close> database(opened);
        std::string values;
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
        Player player({.start = {.screen = "RoomLayer"}, .dataDirectory = data.path()});
        player.wait(1);
        meanwhile();
        player.tapOn("Shop.png");
        player.wait(1);
        player.tapOn("120.png");
        player.tapOn("Back.png");
        player.wait(0.5f);
    }

    /// What a new process would read.
    std::array<int, 6> countsAtTheNextStart() const {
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
    NappingClock()
        : m_real(std::exchange(DatabaseFiles::clock(),
                               {.now = [] { return s_time; },
                                .nap = [](std::chrono::microseconds time) { s_time += time + kLateness; }})) {
    }
    ~NappingClock() { DatabaseFiles::clock() = m_real; }
    NappingClock(const NappingClock&) = delete;
    NappingClock& operator=(const NappingClock&) = delete;

    /// The time that has passed since the last call.
    static std::chrono::microseconds take() {
        return std::chrono::duration_cast<std::chrono::microseconds>(s_time - std::exchange(s_mark, s_time));
    }

private:
    static constexpr std::chrono::milliseconds kLateness{1};
    static inline std::chrono::steady_clock::time_point s_time;
    static inline std::chrono::steady_clock::time_point s_mark;
    DatabaseFiles::Clock m_real;
};

/// Another program that holds the database, with the lock that `statements` take, while it exists.
class Holder {
public:
    Holder(const std::string& database, const char* statements) {
        [[maybe_unused]] const int pipes = pipe(m_held) + pipe(m_release);
        m_process = fork();
        if (m_process == 0) {
            sqlite3* opened = nullptr;
            sqlite3_open(database.c_str(), &opened);
            sqlite3_exec(opened, statements, nullptr, nullptr, nullptr);
            char byte = 'x';
            [[maybe_unused]] const auto told = write(m_held[1], &byte, 1) + read(m_release[0], &byte, 1);
            _exit(0);
        }
        char byte = 0;
        [[maybe_unused]] const auto held = read(m_held[0], &byte, 1);
    }
    ~Holder() {
        [[maybe_unused]] const auto told = write(m_release[1], "x", 1);
        waitpid(m_process, nullptr, 0);
        for (const int end : {m_held[0], m_held[1], m_release[0], m_release[1]})
            close(end);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

private:
    int m_held[2]{};
    int m_release[2]{};
    pid_t m_process = 0;
};

} // namespace

/// The longest that a wait may pass its bound by: the nap in which the bound was reached.
constexpr std::chrono::milliseconds kOneNap{5};

TEST_F(UserDataSaveTest, TheStartWaitsThreeSecondsForALockAndASavePointTwoFramesByTheClock) {
    using std::chrono::milliseconds;
    const NappingClock clock;
    ASSERT_TRUE(UserData::load());
    g_iCoin = 5000;
    ASSERT_TRUE(UserData::save());
    {
        const Holder writer(data / "UserData.db", "BEGIN EXCLUSIVE");
        const LogCapture log;
        NappingClock::take();
        EXPECT_FALSE(UserData::load());
        const auto waited = NappingClock::take();
        EXPECT_GE(waited, milliseconds(3000));
        EXPECT_LE(waited, milliseconds(3000) + kOneNap);
        EXPECT_TRUE(
            log.has("UserData.db is busy with another program past the start's wait of 3 s; the game "
                    "goes on with a new player's counts and saves nothing over the file until the next "
                    "start"))
            << log.text();
    }
    ASSERT_TRUE(UserData::load());
    g_iCoin = 4880;
    ++g_iProp_YSheet;
    for (const char* lock : {"BEGIN; SELECT coin FROM T_UserData", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(lock);
        {
            const Holder holder(data / "UserData.db", lock);
            for (int savePoint = 0; savePoint < 2; ++savePoint) {
                const LogCapture log;
                NappingClock::take();
                EXPECT_FALSE(UserData::savePending());
                const auto waited = NappingClock::take();
                EXPECT_GE(waited, milliseconds(33)); // two frames
                EXPECT_LE(waited, milliseconds(33) + kOneNap);
                EXPECT_TRUE(log.has("UserData.db is busy with another program past the save point's wait of "
                                    "33 ms; the counts wait in memory for the next save point"))
                    << log.text();
            }
        }
        EXPECT_EQ(rows(), "0 5000 0 0 0 0 0 ");
    }
    EXPECT_TRUE(UserData::savePending());
    EXPECT_EQ(countsAtTheNextStart(), (std::array{4880, 0, 0, 0, 1, 0}));
}

TEST_F(UserDataSaveTest, WaitsOnTheRealClockEndSoonAfterTheirBounds) {
    using std::chrono::milliseconds;
    using Clock = std::chrono::steady_clock;
    // Loose, for a loaded machine: the exact bounds are pinned on the test's clock.
    constexpr milliseconds kSlack{500};
    ASSERT_TRUE(UserData::load());
    const Holder writer(data / "UserData.db", "BEGIN EXCLUSIVE");
    g_iCoin = 4880;
    auto start = Clock::now();
    EXPECT_FALSE(UserData::save());
    auto waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(33));
    EXPECT_LE(waited, milliseconds(33) + kOneNap + kSlack);

    start = Clock::now();
    EXPECT_FALSE(UserData::load());
    waited = Clock::now() - start;
    EXPECT_GE(waited, milliseconds(3000));
    EXPECT_LE(waited, milliseconds(3000) + kOneNap + kSlack);
}

TEST_F(UserDataSaveTest, AFileAtItsBoundWithAFullPageTakesAPurchaseAsAFreshFileThatTheNextStartReads) {
    ASSERT_TRUE(makeStoreAtItsBound(data / "UserData.db"));
    ASSERT_EQ(std::filesystem::file_size(data / "UserData.db"), 1'048'576u);
    {
        const LogCapture log;
        buyAProp();
        EXPECT_TRUE(
            log.has("UserData.db cannot take the save; a fresh file with the player's row is put in its "
                    "place"));
    }
    EXPECT_EQ(rows(), "0 4880 0 1 1 2 1 ");
    EXPECT_EQ(countsAtTheNextStart(), (std::array{4880, 0, 1, 1, 2, 1}));
    EXPECT_FALSE(data.has("UserData.db.damaged"));
    EXPECT_LE(std::filesystem::file_size(data / "UserData.db"), 8192u);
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
    const Case cases[] = {
        {"the game's own", "UPDATE T_UserData SET coin = 5000", 5000},
        {"without the player's row", "DELETE FROM T_UserData", 300},
        {"without the table", "DROP TABLE T_UserData", 300},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::filesystem::remove(data / "UserData.db");
        g_iCoin = 300;
        g_iProp_YSheet = 0;
        ASSERT_TRUE(UserData::load());
        {
            sqlite3* opened = nullptr;
            sqlite3_open((data / "UserData.db").c_str(), &opened);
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
        }
        EXPECT_EQ(countsAtTheNextStart(), (std::array{test.coins - 120, 0, 0, 0, 1, 0}));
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
        for (const auto& entry : std::filesystem::directory_iterator(data.path()))
            std::filesystem::remove(entry);
        g_iCoin = 5000;
        g_iProp_YSheet = 0;
        ASSERT_TRUE(UserData::load());
        ASSERT_TRUE(UserData::save());
        if (test.besides)
            data.write(test.besides, std::string(512, '\0'));
        std::filesystem::permissions(data / "UserData.db", std::filesystem::perms::owner_read);
        std::filesystem::permissions(data.path(), test.folder);
        const std::string before = data.read("UserData.db");
        {
            const PlainUser plain;
            const LogCapture log;
            g_iCoin = 4880;
            ++g_iProp_YSheet;
            EXPECT_FALSE(UserData::save());
            EXPECT_TRUE(log.has(test.logged)) << log.text();
            EXPECT_EQ(data.read("UserData.db"), before);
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
    buyAProp([this] {
        sqlite3* opened = nullptr;
        sqlite3_open((data / "UserData.db").c_str(), &opened);
        const engine::Handle<sqlite3, sqlite3_close> database(opened);
        sqlite3_exec(opened, "DELETE FROM T_UserData", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(rows(), "0 4880 0 0 0 1 0 ");
    buyAProp();
    EXPECT_EQ(rows(), "0 4760 0 0 0 2 0 ");
}
