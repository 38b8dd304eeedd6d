/*
 * Drives the splash, start, room, level and store screens with simulated touches and checks both
 * what is shown and what reaches the disk. A fixture owns the data directory and builds a fresh
 * player on it for each start, so a test can save with one player and look at the result with the
 * next. Coins and items live in globals that tests set directly, which is why checks of the disk
 * either read the files themselves or spoil the global before loading it again.
 */
#include "DatabaseHolder.h"
#include "FullDisk.h"
#include "GameLayer.h"
#include "LogCapture.h"
#include "PlainUser.h"
#include "Player.h"
#include "StoreLayer.h"
#include "TempDirectory.h"
#include "UserData.h"
#include "XmlManager.h"
#include "core/Handle.h"
#include "core/Log.h"
#include "io/Files.h"
#include "scene/Director.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sqlite3.h>

using namespace engine;
using testing::IsEmpty;

namespace {

// Appears in the purchase box when a sale cannot be written to disk. It asks the player to try
// again later, and the box stays open for that.
constexpr const char* kCannotSaveLine = "进度暂时存不了，请稍后再试！";

class MenuTest : public testing::Test {
protected:
    // Destroys the previous player before building the next, so a reference from an earlier call
    // must not be used afterwards. The data directory is kept, and changes to `options` take
    // effect only here.
    Player& start(const std::string& screen, int story = 1) {
        options.start = {.screen = screen, .story = story};
        m_player.reset();
        m_player.emplace(options).wait(1);
        return *m_player;
    }

    /// Plays with a package whose store has these prices.
    void setPrices(const std::vector<const char*>& prices) {
        // Everything but "data" is linked to the real resources. That folder has to be a separate
        // one, since writing through a link to it would change the prices for every other test.
        // Call this once, before start(), because a second call would meet links that already
        // exist.
        for (const auto& entry : std::filesystem::directory_iterator(defaultResources())) {
            if (entry.path().filename() != "data")
                std::filesystem::create_symlink(entry, package / entry.path().filename());
        }
        std::string rows;
        for (const char* price : prices)
            rows += formatted("<dict><key>background</key><string>Coin.png</string><key>price</"
                              "key><string>%s</string></dict>",
                              price);
        package.write("data/GameProps.xml", "<plist><array>" + rows + "</array></plist>");
        options.resources = package.path();
    }

    /// The digits of the topmost coin label.
    std::string shownCoins() const {
        // Collects digits node by node and starts afresh whenever the height changes, so the last
        // label in the list wins. With 300 at one height followed by 70 at another, the result is
        // "70". Two labels at the same height would run together.
        std::string digits;
        float y = 0;
        for (const ShownNode& node : m_player->nodes()) {
            if (!node.content.starts_with("source/g"))
                continue;
            if (std::exchange(y, node.box.y) != node.box.y)
                digits.clear();
            digits += node.content[std::strlen("source/g")];
        }
        return digits;
    }

    // Throws when the picture is not shown, which fails the test, and takes the first one when
    // there are several.
    Vec2 placeOf(const std::string& picture) const { return m_player->all(picture).at(0).box.center(); }

    /// The player store's row as the disk holds it, which is all that a killed game leaves.
    std::string savedRow() const {
        // Reads through a separate read-only connection, so looking neither creates the file nor
        // touches the globals as UserData::load() would. If the file cannot be read the result is
        // empty and matches no expected row.
        sqlite3* opened = nullptr;
        sqlite3_open_v2((data / "UserData.db").c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const Handle<sqlite3, sqlite3_close> database(opened);
        std::string values;
        // SQLite takes a plain function pointer, so the lambda captures nothing and receives the
        // string through the `void*`. Each value is followed by a space, and the second one is the
        // coins.
        const auto collect = [](void* text, int count, char** row, char**) {
            for (int column = 0; column < count; ++column)
                *static_cast<std::string*>(text) += row[column] + std::string(" ");
            return 0;
        };
        sqlite3_exec(database.get(), "SELECT * FROM T_UserData", collect, &values, nullptr);
        return values;
    }

    TempDirectory data;
    TempDirectory package;
    // Has to follow `data`, because members are initialised in the order of their declaration and
    // this one uses its path.
    Options options{.dataDirectory = data.path()};

private:
    // Declared last so that it is destroyed first, while the directories it plays in still exist.
    std::optional<Player> m_player;
};

} // namespace

TEST_F(MenuTest, TheSplashLeadsToTheIntroWhichPlaysOnce) {
    Player& player = start("LogoLayer");
    // Pins the change of screen to a single step: 113 steps after the first second the splash is
    // still there, and the next one replaces it.
    player.run(113);
    EXPECT_EQ(player.sceneName(), "LogoLayer");
    player.run(1);
    EXPECT_EQ(player.sceneName(), "StartLayer");
    EXPECT_EQ(player.music(), "music/Music_Back.mp3");
    EXPECT_FALSE(player.sees("Pig_Start.png"));
    player.wait(3);
    // These are the resting places once the intro has played to its end.
    EXPECT_NEAR(placeOf("Pig_Start.png").y, 524, 0.01);
    EXPECT_NEAR(placeOf("Name_Mark.png").x, 350, 0.01);

    player.tapOn("Music.png");
    EXPECT_EQ(player.music(), "");
    player.tapOn("Start.png");
    ASSERT_TRUE(player.waitForScene("RoomLayer"));
    player.back();
    ASSERT_TRUE(player.waitForScene("StartLayer"));
    // Checked without any wait: on a second visit the picture is at its place at once, and that
    // place is 436 rather than the 524 where the intro leaves it.
    EXPECT_NEAR(placeOf("Pig_Start.png").y, 436, 0.01);
    player.background();
    player.foreground();
    // Returning to the foreground must not bring back music that the player has switched off.
    EXPECT_EQ(player.music(), "");
    player.tapOn("Musiced.png");
    EXPECT_EQ(player.music(), "music/Music_Back.mp3");
}

TEST_F(MenuTest, ATapSkipsTheIntroAndASwipeNeitherSkipsNorPresses) {
    Player& player = start("StartLayer");
    // A movement of 21 points across the Start button is a swipe, while the 20.9 points of the
    // next drag still count as a tap and skip the intro. The later check of the scene shows that
    // the button was not pressed.
    player.drag({389, 512}, {410, 512}, 1);
    EXPECT_FALSE(player.sees("Name_Mark.png"));
    player.drag({270, 900}, {290.9f, 900}, 1);
    EXPECT_NEAR(placeOf("Name_Mark.png").x, 320, 0.01);
    player.wait(2);
    EXPECT_EQ(player.sceneName(), "StartLayer");

    player.tapOn("Logo.png");
    player.tapOn("MoreGame.png");
    player.back();
    EXPECT_THAT(player.takeHostCalls(), testing::ElementsAre(testing::Field(&HostCall::method, "about"),
                                                             testing::Field(&HostCall::method, "moreGame"),
                                                             testing::Field(&HostCall::method, "exitGame")));

    // A store that cannot be opened keeps nobody in the game.
    std::filesystem::remove(data / "UserData.db");
    // A directory under the database's name makes opening it fail. The real file has to go first,
    // since it would be in the way.
    std::filesystem::create_directory(data / "UserData.db");
    const LogCapture log;
    player.back();
    EXPECT_THAT(player.takeHostCalls(), testing::ElementsAre(testing::Field(&HostCall::method, "exitGame")));
    EXPECT_TRUE(log.has("could not be saved"));
}

TEST_F(MenuTest, SwipesOfMoreThanSixtyPointsTurnThePagesUnlessTheyAreCovered) {
    Player& player = start("RoomLayer", 5);
    const auto expectPage = [&](int page) {
        // Pages count from 0, so story 5 is page 4 and its dot is at 212.5 + 23 * 4 = 304.5. The
        // page itself has turned when its own picture stands in the middle, at 270.
        EXPECT_EQ(placeOf("Pointed.png").x, 212.5f + 23 * page);
        EXPECT_EQ(player.all("Slash.png").at(page).box.center().x, 270);
    };
    // The rows build on each other. Sixty points leave page 4, 61 turn to page 5, 200 more go
    // nowhere because that is the last of six, and 61 the other way return to page 4.
    for (const auto& [travel, page] : {std::pair{-60, 4}, {-61, 5}, {-200, 5}, {61, 4}}) {
        player.drag({270, 500}, {270 + travel, 500});
        player.wait(1);
        SCOPED_TRACE(travel);
        expectPage(page);
        EXPECT_FALSE(player.sees("MsgBox.png"));
    }

    player.tapOn("Shop.png");
    player.wait(1);
    // This swipe would turn the page, but the open store takes it. The purchase box further down
    // does the same until it is cancelled.
    player.drag({450, 800}, {250, 800});
    player.back();
    player.wait(1);
    expectPage(4);

    player.tap({270, 507});
    player.drag({450, 800}, {250, 800});
    player.wait(1);
    EXPECT_TRUE(player.sees("MsgBox.png"));
    expectPage(4);
    player.tapOn("Cancel.png");
    player.drag({450, 800}, {250, 800});
    player.wait(1);
    expectPage(5);
}

TEST_F(MenuTest, APictureIsPickedOnlyAfterLessThanTenPointsSideways) {
    Player& player = start("RoomLayer", 2);
    // The limit is strict in both directions: 9.9 points pick and 10 do not. Vertical travel is
    // not counted, so 150 points upwards or downwards would still pick.
    for (const auto& [travel, picks] : {std::pair{Vec2(10, 0), false},
                                        {Vec2(-10, 0), false},
                                        {Vec2(9.9f, 0), true},
                                        {Vec2(-9.9f, 0), true},
                                        {Vec2(0, -150), true}}) {
        player.drag({270, 507}, Vec2(270, 507) + travel);
        EXPECT_EQ(player.sees("MsgBox.png"), picks) << travel.x << " " << travel.y;
        // An open box would cover the picture and spoil the next row.
        if (picks)
            player.tapOn("Cancel.png");
        player.wait(1);
    }
}

TEST_F(MenuTest, AStoryCostsItsCoinsOnceItIsOpenedAndTheyAreSavedWithTheUnlock) {
    Player& player = start("RoomLayer", 2);
    g_iCoin = 599;
    player.tap({270, 507});
    player.tapOn("Confirm.png");
    EXPECT_TRUE(player.sees("只需要六百大洋哦！"));
    player.back();
    EXPECT_FALSE(player.sees("MsgBox.png"));

    const auto savedCoins = [] {
        // Loading overwrites the global, so the value in memory is put aside and restored. The -1
        // shows up in the result if the load leaves the coins alone.
        const int inMemory = std::exchange(g_iCoin, -1);
        UserData::load();
        return std::exchange(g_iCoin, inMemory);
    };
    const auto isOpenOnDisk = [&](int story) {
        return !readStories(data.read("storyConfig.xml")).value().at(story - 1).locked;
    };
    // Enough for exactly two stories at 600: the first sale leaves 600 and the retry after the
    // full disk leaves 0.
    g_iCoin = 1200;
    player.tap({270, 507});
    player.tapOn("Confirm.png");
    EXPECT_TRUE(player.sees("Desert_Open.png"));
    EXPECT_EQ(player.all("Story_Lock.png").size(), 4u);
    EXPECT_EQ(shownCoins(), "600");
    EXPECT_EQ(data.read("defaults.txt"), "num 600\n");
    EXPECT_TRUE(isOpenOnDisk(2));
    EXPECT_EQ(savedCoins(), 600);

    // A full disk refuses the sale and leaves no unlock for a later save point to write.
    player.drag({400, 500}, {100, 500});
    player.wait(1);
    const auto files = [&] { return std::pair(data.read("storyConfig.xml"), data.read("UserData.db")); };
    const auto before = files();
    {
        const FullDisk full;
        player.tap({270, 507});
        player.tapOn("Confirm.png");
        EXPECT_TRUE(player.sees(kCannotSaveLine));
        player.tapOn("Cancel.png");
        // Opens the box again and leaves it open past the end of the full disk, so the Confirm
        // below is the retry.
        player.tap({270, 507});
    }
    EXPECT_TRUE(player.sees("只需要六百大洋哦！"));
    EXPECT_EQ(shownCoins(), "600");
    // Saving whatever is pending must succeed and change nothing. If the refused unlock were still
    // held in memory, it would be written here without having been paid for.
    EXPECT_TRUE(XmlManager::savePending());
    EXPECT_EQ(files(), before);

    player.tapOn("Confirm.png");
    EXPECT_EQ(shownCoins(), "0");
    EXPECT_TRUE(isOpenOnDisk(3));
    EXPECT_EQ(savedCoins(), 0);
}

TEST_F(MenuTest, AStoryIsNotSoldWhileAnotherProgramHoldsThePlayerDatabaseAndIsOnceItLetsGo) {
    // From the strictest lock to the mildest. The last only reads, which still keeps another
    // connection from committing, so it has to stop the sale as well.
    const char* const locks[] = {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE", "BEGIN; SELECT coin FROM T_UserData"};
    int story = 2;
    for (const char* lock : locks) {
        SCOPED_TRACE(lock);
        Player& player = start("RoomLayer", story);
        g_iCoin = 1000;
        // Puts the 1000 coins on disk before the files are compared, so that any difference can
        // only come from the refused sale.
        ASSERT_TRUE(UserData::save());
        const auto files = [&] { return std::pair(data.read("storyConfig.xml"), data.read("UserData.db")); };
        const auto before = files();
        {
            const DatabaseHolder holder(data / "UserData.db", lock);
            const LogCapture log;
            player.tap({270, 507});
            player.tapOn("Confirm.png");
            EXPECT_TRUE(player.sees(kCannotSaveLine));
            EXPECT_EQ(shownCoins(), "1000");
            EXPECT_TRUE(
                log.has("UserData.db is busy with another program past the save point's wait of 33 ms; "
                        "nothing is sold, and the coins stay as they were"))
                << log.text();
            player.tapOn("Cancel.png");
            // Compared as a plain truth value, so a failure prints the message instead of the
            // bytes of a database.
            EXPECT_TRUE(files() == before) << "a story was given or paid for under the lock";
        }
        // The holder is gone with its block, and the same taps now succeed: 1000 - 600 = 400. Each
        // pass sells a story, so the next lock is tried on the one after it.
        player.tap({270, 507});
        player.tapOn("Confirm.png");
        EXPECT_EQ(shownCoins(), "400");
        EXPECT_FALSE(readStories(data.read("storyConfig.xml")).value().at(story - 1).locked);
        EXPECT_EQ(savedRow(), "0 400 0 0 0 0 0 ");
        ++story;
    }
}

TEST_F(MenuTest, AStoryIsSoldOverAReadOnlyDatabaseIntoTheFreshFileThatTakesItsPlace) {
    Player& player = start("RoomLayer", 2);
    g_iCoin = 1000;
    ASSERT_TRUE(UserData::save());
    // Only the file is made read-only. The directory still accepts new files, which is what lets a
    // fresh database take its place.
    std::filesystem::permissions(data / "UserData.db", std::filesystem::perms::owner_read);
    const PlainUser plain;
    player.tap({270, 507});
    player.tapOn("Confirm.png");
    EXPECT_EQ(shownCoins(), "400");
    EXPECT_FALSE(readStories(data.read("storyConfig.xml")).value().at(1).locked);
    EXPECT_EQ(savedRow(), "0 400 0 0 0 0 0 ");
}

TEST_F(MenuTest, AStoryWhoseFileCannotBeReadIsNotSoldAndANewStartFindsAllTheCoins) {
    const TempDirectory readable;
    // The readable pass is the control: the same steps sell the story there, so the refusal in the
    // other pass is due to the file's permissions. It has a directory of its own because the sale
    // changes what is stored.
    for (const bool isReadable : {true, false}) {
        SCOPED_TRACE(isReadable ? "readable" : "unreadable");
        const TempDirectory& folder = isReadable ? readable : data;
        options.dataDirectory = folder.path();
        // This first start leaves a story file whose permissions can then be removed, before the
        // second start tries to read it.
        start("RoomLayer");
        g_iCoin = 1000;
        ASSERT_TRUE(UserData::save());
        if (!isReadable)
            std::filesystem::permissions(folder / "storyConfig.xml", std::filesystem::perms::none);
        {
            const PlainUser plain;
            Player& player = start("RoomLayer", 2);
            player.tap({270, 507});
            player.tapOn("Confirm.png");
            EXPECT_EQ(player.sees(kCannotSaveLine), !isReadable);
            EXPECT_EQ(shownCoins(), isReadable ? "400" : "1000");
            // After a refusal the box is still open, so the first press closes it and the second
            // leaves the room.
            player.back();
            player.back();
            ASSERT_TRUE(player.waitForScene("StartLayer"));
        }
        std::filesystem::permissions(folder / "storyConfig.xml", std::filesystem::perms::owner_read,
                                     std::filesystem::perm_options::add);

        // What the next start finds.
        g_iCoin = -1;
        // The -1 set beforehand cannot pass for a saved amount, so the value checked is the one on
        // disk.
        ASSERT_TRUE(UserData::load());
        EXPECT_EQ(g_iCoin, isReadable ? 400 : 1000);
        EXPECT_EQ(readStories(folder.read("storyConfig.xml")).value().at(1).locked, !isReadable);
    }
}

TEST_F(MenuTest, TheSelectionsSurviveAnEmptyStoryListAndAStoryOutsideIt) {
    // The first pass asks for story 9 where there are six, and the second asks for it with no
    // stories at all. Taps and swipes must find nothing to pick and still lead back to the start
    // screen.
    for (const bool empty : {false, true}) {
        if (empty)
            data.write("storyConfig.xml", "<stories/>");
        Player& player = start("LevelLayer", 9);
        player.tap({122, 650});
        player.back();
        ASSERT_TRUE(player.waitForScene("RoomLayer"));
        player.drag({400, 500}, {100, 500});
        player.drag({100, 500}, {400, 500});
        player.tapOn("Back.png");
        EXPECT_TRUE(player.waitForScene("StartLayer"));
    }
}

TEST_F(MenuTest, TheStoreSellsUntilTheCoinsRunOutAndTheBackKeyRefreshesItsOwner) {
    Player& player = start("RoomLayer");
    player.tapOn("Shop.png");
    player.wait(1);
    player.tap({40, 70}); // Where the screen's own back button lies hidden.
    // The first four cost 230 of the 300 coins and leave 70. The fifth, at 120, is too dear and
    // brings up the NoCoin box.
    for (const char* price : {"60.png", "120.png", "10.png", "40.png", "120.png"})
        player.tapOn(price);
    EXPECT_EQ(std::tuple(g_iProp_WSheet, g_iProp_YSheet, g_iProp_Ice, g_iProp_Sprite),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(shownCoins(), "70");

    player.back();
    // The box outlasts the back key and covers the store. Ten coins could be paid out of 70, yet
    // nothing is sold until No is tapped.
    player.tapOn("10.png");
    EXPECT_TRUE(player.sees("NoCoin.png"));
    EXPECT_EQ(g_iCoin, 70);
    player.tapOn("No.png");
    player.back();
    EXPECT_FALSE(player.sees("Store_BackGround.png"));
    EXPECT_EQ(shownCoins(), "70");
    // Gives a change of screen time to show itself: the back key that closed the store must not
    // leave the room as well.
    player.wait(2);
    EXPECT_EQ(player.sceneName(), "RoomLayer");
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(MenuTest, PurchasesAndPropsSpentAreSavedWithoutWaitingForTheBackground) {
    Player& player = start("LevelLayer");
    player.tapOn("Shop.png");
    player.wait(1);
    for (const char* price : {"60.png", "120.png", "10.png"})
        player.tapOn(price);
    player.tapOn("Back.png");
    player.wait(0.3f);
    // 300 - 60 - 120 - 10 = 110 coins, and one of each item bought.
    EXPECT_EQ(savedRow(), "0 110 0 1 1 1 0 ") << "as the store closes";

    player.tap({122, 650});
    ASSERT_TRUE(player.waitForScene("GameLayer"));
    // The cast relies on the board being the first child of the running scene.
    auto* board = static_cast<GameLayer*>(Director::shared().runningScene()->children()[0].get());
    ASSERT_TRUE(player.waitUntil([&] { return board->canShoot(); }));
    player.tapOn("sight_line_normal.png");
    ASSERT_EQ(g_iProp_Ice, 0);
    player.tapOn("pause_normal.png");
    player.wait(0.5f);
    player.tapOn("return_room_normal.png");
    ASSERT_TRUE(player.waitForScene("LevelLayer"));
    // The fourth value has dropped from 1 to 0, which is the g_iProp_Ice spent on the board.
    EXPECT_EQ(savedRow(), "0 110 0 0 1 1 0 ") << "at the change of screen";
}

TEST_F(MenuTest, OnAWideSurfaceTheStoreClipsItsRowsAndTheirButtons) {
    setPrices({"10", "10", "10", "10", "10", "10", "10", "10"});
    options.size = Size(800, 480);
    Player& player = start("LevelLayer");
    player.tapOn("Shop.png");
    player.wait(1);
    ASSERT_EQ(player.all("10.png").size(), 4u) << "none for the gift, none past the fifth row";

    Image before = *player.picture();
    player.drag({130, 400}, {130, 600});
    player.wait(1);
    Image after = *player.picture();
    const auto changedAt = [&](Vec2 point) {
        // The 540 by 960 layout is drawn at half size, 270 by 480, which leaves bars of (800 -
        // 270) / 2 = 265 on either side. Layout y grows upwards and image rows downwards, so (270,
        // 480) maps to pixel (400, 240).
        const int x = 265 + static_cast<int>(point.x / 2), y = 480 - static_cast<int>(point.y / 2);
        return !std::equal(before.at(x, y), before.at(x, y) + 3, after.at(x, y));
    };
    // Scrolling has moved the first button out of the visible area, though it is still listed with
    // a position. Its pixels must stay as they were, and a tap there must buy nothing.
    const Vec2 clipped = player.all("10.png")[0].box.center();
    const Vec2 shown = player.all("10.png")[3].box.center();
    EXPECT_FALSE(changedAt(clipped));
    EXPECT_TRUE(changedAt(shown));

    player.tap(clipped);
    EXPECT_EQ(g_iCoin, 300);
    player.tap(shown);
    EXPECT_EQ(g_iProp_Sprite, 1);
}

TEST_F(MenuTest, AStoreOverTheBoardKeepsTouchesFromItUntilItHasClosed) {
    Player& player = start("GameLayer");
    auto* board = static_cast<GameLayer*>(Director::shared().runningScene()->children()[0].get());
    ASSERT_TRUE(player.waitUntil([&] { return board->canShoot(); }));
    const int supply = board->bubblesLeft();

    board->addChild(StoreLayer::create(LayerType::Board, EnterType::Props), 1000);
    // The test adds the store itself, so it also has to set the flag that goes with an open one.
    board->m_bStoreOpen = true;
    player.tap({270, 850});
    EXPECT_EQ(board->bubblesLeft(), supply);

    player.tapOn("Back.png");
    player.wait(0.3f);
    // The same tap now costs one bubble, which shows that it was the store that held back the
    // first.
    player.tap({270, 850});
    EXPECT_EQ(board->bubblesLeft(), supply - 1);
}

TEST_F(MenuTest, TheLevelGridShowsProgressAndItsBackKeyLeavesThroughAnOpenStore) {
    start("LevelLayer");
    XmlManager* progress = XmlManager::shareXmlManager();
    // SaveLevelConfigInfo() writes to the level in `levelId`, so that field is itself the loop
    // counter. Nine levels with 2 stars give the 18 stars below, and the tenth is open but not yet
    // won.
    for (progress->levelId = 1; progress->levelId <= 9; ++progress->levelId)
        ASSERT_TRUE(progress->SaveLevelConfigInfo(2));

    Player& player = start("LevelLayer");
    EXPECT_EQ(player.all("UnLock.png").size(), 10u);
    EXPECT_EQ(player.all("Star_Small.png").size(), 18u);
    EXPECT_EQ(player.all("0.png").size(), 1u) << "of level 10";
    player.tap({122, 460}); // Level 11, which is locked.
    player.tapOn("Shop.png");
    player.tap({122, 650}); // Level 1, under the store.
    EXPECT_EQ(player.sceneName(), "LevelLayer");
    // Unlike in the room, a single press here closes the store and leaves the screen too.
    player.back();
    EXPECT_FALSE(player.sees("Store_BackGround.png"));
    ASSERT_TRUE(player.waitForScene("RoomLayer"));

    player.tap({270, 507});
    ASSERT_TRUE(player.waitForScene("LevelLayer"));
    // Level 10 and then level 1, with no wait between them. Levels stand five to a row, 74 points
    // apart, and rows 95 apart, so level 10 is at x = 122 + 4 * 74 = 418 and y = 650 - 95 = 555.
    for (const Vec2 button : {Vec2(418, 555), Vec2(122, 650)}) {
        player.down(button);
        player.up(button);
    }
    ASSERT_TRUE(player.waitForScene("GameLayer"));
    EXPECT_EQ(progress->levelId, 10) << "the second pick of the same frame is not taken";
}
