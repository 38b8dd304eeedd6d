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
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class UserDataTest : public testing::Test {
protected:
    UserDataTest() { engine::files::setDirectories("", data.path()); }

    engine::Handle<sqlite3, sqlite3_close> open() {
        sqlite3* database = nullptr;
        sqlite3_open((data / "UserData.db").c_str(), &database);
        return engine::Handle<sqlite3, sqlite3_close>(database);
    }

    /// Runs statements on the file and returns the values that they select.
    std::string sql(const char* statements) {
        std::string values;
        const auto collect = [](void* text, int count, char** row, char**) {
            for (int column = 0; column < count; ++column)
                *static_cast<std::string*>(text) += row[column] + std::string(" ");
            return 0;
        };
        sqlite3_exec(open().get(), statements, collect, &values, nullptr);
        return values;
    }

    std::string row() { return sql("SELECT * FROM T_UserData"); }

    static long openFiles() {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    }

    TempDirectory data;
};

} // namespace

TEST_F(UserDataTest, CountsGoToTheirColumnsAndComeBack) {
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(row(), "0 300 0 0 0 0 0 ");
    EXPECT_EQ(sql("SELECT sql FROM sqlite_master"),
              "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, "
              "wsheet INTEGER, ysheet INTEGER, sprite INTEGER) ");
    sql("UPDATE T_UserData SET coin = 1234, gift = 1, ice = 2, wsheet = 3, ysheet = 4, sprite = 5");
    {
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
    playInNewProcess("--game race --data-dir " + data.path(), "background");
    EXPECT_EQ(row(), "0 42 0 0 0 0 0 ");

    const long files = openFiles();
    {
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
    data.write("UserData.db", std::string(2000, 'x'));
    ASSERT_TRUE(UserData::load());
    EXPECT_EQ(row(), "0 300 0 0 0 0 0 ");
    EXPECT_EQ(data.read("UserData.db.damaged"), std::string(2000, 'x'));
    EXPECT_TRUE(log.has("UserData.db is damaged"));
}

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
        EXPECT_FALSE(data.has("UserData.db.damaged"));
    }
}

TEST_F(UserDataTest, ALinkInTheStoresPlaceIsNotFollowed) {
    const TempDirectory outside;
    engine::files::setDirectories("", outside.path());
    UserData::load();
    g_iCoin = 5555;
    ASSERT_TRUE(UserData::save());
    const std::string theirs = outside.read("UserData.db");

    engine::files::setDirectories("", data.path());
    std::filesystem::create_symlink(outside / "UserData.db", data / "UserData.db");
    const LogCapture log;
    g_iCoin = 300;
    EXPECT_FALSE(UserData::load());
    EXPECT_TRUE(log.has("it is a link"));
    EXPECT_EQ(g_iCoin, 300);
    {
        Player player({.dataDirectory = data.path()});
        g_iCoin = 1;
        player.background();
    }
    EXPECT_EQ(outside.read("UserData.db"), theirs);
    EXPECT_TRUE(std::filesystem::is_symlink(data / "UserData.db"));
}

TEST_F(UserDataTest, AStoreThatAFullDiskKeptFromBeingSetUpIsSetUpByTheNextSave) {
    {
        const FullDisk full;
        EXPECT_FALSE(UserData::load());
        g_iCoin = 100;
        EXPECT_FALSE(UserData::save());
    }
    g_iProp_Ice = 2;
    EXPECT_TRUE(UserData::savePending());
    EXPECT_EQ(row(), "0 100 0 2 0 0 0 ");
    --g_iProp_Ice;
    EXPECT_TRUE(UserData::save());
    EXPECT_EQ(row(), "0 100 0 1 0 0 0 ");
}
