#include "LogCapture.h"
#include "PlainUser.h"
#include "Player.h"
#include "StoreAtItsBound.h"
#include "TempDirectory.h"
#include "UserData.h"
#include "core/Handle.h"
#include "io/Files.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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
    /// saves.
    void buyAProp() const {
        Player player({.start = {.screen = "RoomLayer"}, .dataDirectory = data.path()});
        player.wait(1);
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

/// Counts the milliseconds that SQLite's sleeps ask for, in place of sleeping them, so that a wait is
/// counted and not timed.
class CountedSleeps {
public:
    CountedSleeps() {
        static sqlite3_vfs counting = [] {
            sqlite3_vfs layer = *sqlite3_vfs_find(nullptr);
            layer.zName = "counted-sleeps";
            layer.xSleep = [](sqlite3_vfs*, int microseconds) {
                s_microseconds += microseconds;
                return microseconds;
            };
            return layer;
        }();
        sqlite3_vfs_register(&counting, 1);
    }

    /// Those since the last call.
    static long take() { return std::exchange(s_microseconds, 0) / 1000; }

private:
    static inline long s_microseconds = 0;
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

TEST_F(UserDataSaveTest, TheStartWaitsThreeSecondsForALockAndASavePointTwoFramesAtMost) {
    const CountedSleeps sleeps;
    ASSERT_TRUE(UserData::load());
    g_iCoin = 5000;
    ASSERT_TRUE(UserData::save());
    {
        const Holder writer(data / "UserData.db", "BEGIN EXCLUSIVE");
        CountedSleeps::take();
        EXPECT_FALSE(UserData::load());
        EXPECT_EQ(CountedSleeps::take(), 3000);
    }
    ASSERT_TRUE(UserData::load());
    {
        const Holder reader(data / "UserData.db", "BEGIN; SELECT coin FROM T_UserData");
        g_iCoin = 4880;
        ++g_iProp_YSheet;
        for (int savePoint = 0; savePoint < 3; ++savePoint) {
            CountedSleeps::take();
            EXPECT_FALSE(UserData::savePending());
            const long waited = CountedSleeps::take();
            EXPECT_GT(waited, 0);
            EXPECT_LE(waited, 33); // two frames
        }
        EXPECT_EQ(rows(), "0 5000 0 0 0 0 0 ");
    }
    EXPECT_TRUE(UserData::savePending());
    EXPECT_EQ(countsAtTheNextStart(), (std::array{4880, 0, 0, 0, 1, 0}));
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
