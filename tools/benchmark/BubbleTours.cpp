/*
 * Supplies the bubble game's share of the benchmark: progress files and databases filled up to the
 * sizes that bound them, a board that falls at one shot, and tours through the screens. The
 * preparing functions write into a data directory, and the tours then act on a `Player`. A tour's
 * steps build on each other, so it confirms the scene it has come to before it taps on. Results
 * that a measurement relies on are stated with `require`.
 */
#include "Tours.h"

#include "DatabaseFiles.h"
#include "GameLayer.h"
#include "Progress.h"
#include "StoreAtItsBound.h"
#include "UserData.h"
#include "XmlManager.h"
#include "core/Environment.h"
#include "core/Handle.h"
#include "core/Log.h"

#include <filesystem>
#include <sqlite3.h>

using namespace engine;

namespace {

/// Ten full rows of one animal, which a single shot brings down all at once.
void prepareFullBoard(const TempDirectory& data) {
    // Cell 8 becomes row 1, column 0, and cell 87 becomes row 10, column 7: eighty cells in all.
    std::string level = "<Level><MinCol>1</MinCol><MaxCol>10</MaxCol>";
    for (int cell = 8; cell < 88; ++cell) {
        level += formatted(
            "<SpriteNode><Row>%d</Row><Col>%d</Col><Flags><Flag>2</Flag><Flag>9</Flag></Flags></SpriteNode>",
            cell / 8, cell % 8);
    }
    data.write("Forest_1.xml", level + "</Level>");
}

void dropFullBoard(Player& player, const std::function<void()>& begin) {
    // The long wait lies before `begin`, so only the shot and the fall come after it.
    player.wait(40);
    begin();
    player.tap({270, 600});
    require(player.waitUntil([] { return GameLayer::running()->outcome() == GameLayer::Outcome::Won; }),
            "a victory");
}

/// `head`, then `unit` as often as the progress files' bound lets it stand, each time with its number in
/// place of every "#", then `tail`.
std::string filledToTheBound(const std::string& head, const std::string& unit, const std::string& tail) {
    // The tail is counted in from the start, so the finished text stays within the bound as long
    // as head and tail alone fit. It ends less than one unit short of it.
    std::string text = head;
    for (int count = 0;; ++count) {
        std::string each = unit;
        // The number goes in before the size is measured, since units grow with it: " a9=\"1\""
        // has 7 characters, " a10=\"1\"" has 8.
        for (size_t at; (at = each.find('#')) != std::string::npos;)
            each.replace(at, 1, std::to_string(count));
        if (text.size() + each.size() + tail.size() > kProgressFormat.bytes)
            return text + tail;
        text += each;
    }
}

constexpr char kStory[] = "<story><title>Forest_Title.png</title><openPicture>Forest_Open.png</openPicture>"
                          "<lockedPicture>Forest_Locked.png</lockedPicture><locked>0</locked><won>0</won>"
                          "<levels>20</levels></story>";

} // namespace

// The first entry writes nothing and so leaves the directory as it is. The last is small: "num ",
// eleven characters of number and a line break make its 16 bytes.
std::vector<ProgressFile> progressFilesAtTheirBound() {
    return {
        {"the package's", [](const TempDirectory&) {}},
        {"one element, wide",
         [](const TempDirectory& data) {
             // The number keeps the attribute names apart, because XML forbids the same name twice
             // in one element.
             data.write("storyConfig.xml", filledToTheBound("<stories", " a#=\"1\"", "/>"));
         }},
        {"empty elements",
         [](const TempDirectory& data) {
             data.write("storyConfig.xml", filledToTheBound("<stories>", "<a/>", "</stories>"));
         }},
        {"one story over and over",
         [](const TempDirectory& data) {
             // `kStory` holds no "#", so all copies are alike.
             data.write("storyConfig.xml", filledToTheBound("<stories>", kStory, "</stories>"));
         }},
        {"one level over and over",
         [](const TempDirectory& data) {
             data.write("levelConfig.xml",
                        filledToTheBound("<levels><story id=\"1\">", "<item>3</item>", "</story></levels>"));
         }},
        // The coin labels of the world page read it.
        {"defaults.txt, 16 bytes",
         [](const TempDirectory& data) { data.write("defaults.txt", "num -2147483648\n"); }},
    };
}

void startToLevelPage(Player& player) {
    reach(player, "StartLayer");
    tapThrough(player, "Start.png", "RoomLayer");
    player.tap({270, 500});
    reach(player, "LevelLayer");
}

std::vector<BusyMoment> busyBubbleMoments() {
    // The board's file has to be written before the game loads the level, hence the separate
    // preparing function.
    return {{"full board in mid-drop", {Game::Bubble, "GameLayer"}, dropFullBoard, prepareFullBoard}};
}

void playBubbleRound(Player& player) {
    reach(player, "StartLayer");
    tapThrough(player, "Start.png", "RoomLayer");
    player.tapOn("Shop.png");
    player.wait(1);
    player.back();
    player.drag({400, 500}, {100, 500});
    player.wait(1);
    player.tap({270, 500});
    player.wait(1);
    player.back();
    // Undoes the swipe above, so that the next tap meets the world that was shown first.
    player.drag({100, 500}, {400, 500});
    player.wait(1);
    player.tap({270, 500});
    reach(player, "LevelLayer");

    // The last world has every special cell.
    XmlManager::shareXmlManager()->storyId = 6;
    // The story's id was changed after the level page was reached, so the page itself was opened
    // for another story and only what this tap starts goes by the new id.
    tapThrough(player, "1.png", "GameLayer");
    // Shots at random places end the round sooner or later in either outcome; the tour goes on the
    // same way after both.
    while (GameLayer::running()->outcome() == GameLayer::Outcome::Open) {
        player.tap({50 + randomBelow(400), 600});
        player.wait(1);
    }
    player.wait(3);
    player.tap({160, 360});
    reach(player, "LevelLayer");
    tapThrough(player, "Back.png", "RoomLayer");
    player.back();
}

ProgressFile databaseAtItsBound() {
    return {"rows, the player's last", [](const TempDirectory& data) {
                sqlite3* opened = nullptr;
                sqlite3_open((data / "UserData.db").c_str(), &opened);
                // Takes over the connection, so that it is closed even if the `require` below
                // throws.
                const Handle<sqlite3, sqlite3_close> database(opened);
                // Ids 1 to 55000 come first, each with as many coins as its id; id 0 follows with
                // 1234 coins. Each statement commits by itself, so the file has its full size when
                // it is measured below, though the connection is still open.
                sqlite3_exec(
                    opened,
                    "CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice "
                    "INTEGER, wsheet INTEGER, ysheet INTEGER, sprite INTEGER); "
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 55000) "
                    "INSERT INTO T_UserData SELECT i, i, 0, 0, 0, 0, 0 FROM n; "
                    "INSERT INTO T_UserData VALUES(0, 1234, 0, 0, 0, 0, 0)",
                    nullptr, nullptr, nullptr);
                const auto size = std::filesystem::file_size(data / "UserData.db");
                // The size must lie within the last 32 KB below the bound. Whoever changes the
                // bound or the columns has to adapt the 55000 rows as well.
                require(size <= DatabaseFiles::kMostBytes && size > DatabaseFiles::kMostBytes - (32 << 10),
                        "a database at its bound");
            }};
}

ProgressFile databaseAtItsBoundWithAFullPage() {
    return {"its page full, saved anew", [](const TempDirectory& data) {
                require(makeStoreAtItsBound(data / "UserData.db"),
                        "a database at its bound with a full page");
            }};
}

void buyInTheStore(Player& player) {
    player.wait(1);
    player.tapOn("Shop.png");
    player.wait(1);
    const int coins = g_iCoin;
    player.tapOn("120.png");
    player.tapOn("Back.png");
    player.wait(0.5f);
    // The first comparison sees the coins in memory. `load` then reads the store again, so the
    // second one shows that the purchase was saved: 1234 coins must be 1114 both times.
    require(g_iCoin == coins - 120 && UserData::load() && g_iCoin == coins - 120, "a saved purchase");
}
