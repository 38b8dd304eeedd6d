/*
 * Checks the saved record good_rms: 132 integers in 528 bytes, which Shop copies into the game's
 * statics and writes back from them. A test puts bytes into its own directory, loads them through
 * Shop, and compares the statics, the file and the log; others fill the disk, bar access or play
 * the game between load and save. The statics outlive a scene, so a test that needs known values
 * sets or loads them first.
 */
#include "Achievements.h"
#include "Build.h"
#include "BytesRead.h"
#include "Chengjiu.h"
#include "FullDisk.h"
#include "HeroType.h"
#include "LogCapture.h"
#include "MainMenuScene.h"
#include "Options.h"
#include "PlainUser.h"
#include "RaceHud.h"
#include "RaceTest.h"
#include "Settings.h"
#include "Shop.h"
#include "WqRMS.h"
#include "core/Environment.h"
#include "io/Files.h"
#include "scene/Director.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <sstream>

using namespace testing;

namespace {

using Race = GameScene;

// Puts the lowest byte first, whatever the machine's own order: 300, which is 256 + 44, becomes
// the bytes 44, 1, 0, 0. Spelling the layout out here keeps the expected file independent of the
// game's writer.
std::string bytesOf(const std::vector<int>& values) {
    std::string bytes;
    for (const int value : values) {
        for (const int shift : {0, 8, 16, 24})
            bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

/// A sound record in which each integer is 200 more than its index, wherever that is allowed.
std::vector<int> telltaleRecord() {
    std::vector<int> values(132);
    // Integer 2 may not pass 11 and integers 50 to 79 may not pass 5, so these get small values:
    // integer 53 holds 53 % 6 = 5. The others differ from one another, so two swapped fields show
    // up.
    for (int index = 0; index < 132; ++index)
        values[index] = index == 2 ? 11 : index >= 50 && index < 80 ? index % 6 : 200 + index;
    return values;
}

class Record : public ScreenTest {
protected:
    Record() { Settings::shared().recordDirectory = directory.path() + "/"; }
};

TEST_F(Record, AFreshOneByteForByte) {
    std::vector<int> expected = {0, 2000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 180, 0, 0, 0, 0, 0, 0, 0};
    for (const int statistic : {2, 3, 4, 5, 6, 6})
        expected.insert(expected.end(), 5, statistic);
    // After the 50 integers above, 50 to 109 are 0, 110 to 128 are 1 and 129 to 131 are 0. A
    // resize fills only what it adds, so the order of the three matters.
    expected.resize(110, 0);
    expected.resize(129, 1);
    expected.resize(132, 0);

    Race::teacheIsOver = 0;
    Shop::readFromRMS_isBuy(0);
    Shop::saveToRMS_isBuy(0);
    EXPECT_EQ(directory.read("good_rms"), bytesOf(expected));
}

TEST_F(Record, EveryValueHasItsPlace) {
    directory.write("good_rms", bytesOf(telltaleRecord()));
    Shop::readFromRMS_isBuy(0);

    EXPECT_THAT(
        (std::vector{Race::maxScore, Race::moneys, Race::passLevel, Race::buyCar[0], Race::buyCar[7],
                     Race::FireTime, Race::defendTime, Race::bulletNum, Race::fireNum, Race::DefenceNun,
                     Race::isDouble, Race::payLevel, Race::overLevel0, Race::baoshi}),
        ElementsAre(200, 201, 11, 203, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219));
    // The rows of five start at integer 20 for dps and at 50 for isBuyZhuanbei. Row 1 of the first
    // begins at 25, hence 225, and row 5 of the second at 75, hence 75 % 6 = 3.
    EXPECT_THAT(HeroType::dps[1], ElementsAre(225, 226, 227, 228, 229));
    EXPECT_THAT(Build::isBuyZhuanbei[5], ElementsAre(3, 4, 5, 0, 1));
    EXPECT_THAT((std::vector{Race::daoju0Count, Race::daoju1Connt, Race::daoju2Count, Race::daoju3Count,
                             Race::daoju4Count, Race::daoju5Count, Race::daoju6Count, Race::daoju7Count,
                             Race::daoju8Count, Race::daoju9Count}),
                ElementsAre(280, 281, 282, 283, 284, 285, 286, 287, 288, 289));
    EXPECT_THAT((std::vector{Chengjiu::isChengjiu[0], Race::mubiaoScore, Race::isxianshiChenjiu[0],
                             MainMenuScene::gameDay, MainMenuScene::dangday, Race::teacheIsOver}),
                ElementsAre(290, 309, 310, 329, 330, 331));

    // Emptying the file makes sure that the bytes compared next come from the save and not from
    // the write above.
    directory.write("good_rms", "");
    Shop::saveToRMS_isBuy(0);
    EXPECT_EQ(directory.read("good_rms"), bytesOf(telltaleRecord()));
}

TEST_F(Record, ADamagedOneIsSetAsideAndChangesNothing) {
    const auto with = [](int index, int value) {
        auto values = telltaleRecord();
        values[index] = value;
        return bytesOf(values);
    };
    // Coins, gems, the first and the last stock, and the day counter, with the tops of their ranges.
    constexpr std::pair<int, int> kCounts[] = {
        {1, INT_MAX}, {19, INT_MAX}, {80, 2'000'000'000}, {89, 2'000'000'000}, {129, 2'000'000'000}};
    // Each damage comes with the fault that the log must name: first wrong sizes, one byte short
    // and one byte long among them, then a single integer outside its range. The byte is four
    // times the integer's number, as 4 * 21 = 84.
    std::vector<std::pair<std::string, std::string>> damaged = {
        {"", "it is 0 bytes where the record is 528"},
        {with(0, 0).substr(0, 527), "it is 527 bytes where the record is 528"},
        {with(0, 0) + '\0', "it is 529 bytes where the record is 528"},
        {with(0, 0) + std::string(100'000, '\0'), "it is 100528 bytes where the record is 528"},
        {with(2, 12), "integer 2, at byte 8, is 12, outside 0 to 11"},
        {with(2, -1), "integer 2, at byte 8, is -1, outside 0 to 11"},
        {with(21, -2), "integer 21, at byte 84, is -2, outside 0 to 1000"},
        {with(79, 6), "integer 79, at byte 316, is 6, outside 0 to 5"},
        {with(1, INT_MIN), "integer 1, at byte 4, is -2147483648, outside 0 to 2147483647"}};
    for (const auto& [count, top] : kCounts)
        damaged.emplace_back(
            with(count, -1),
            engine::formatted("integer %d, at byte %d, is -1, outside 0 to %d", count, 4 * count, top));
    for (const auto& [bytes, fault] : damaged) {
        const LogCapture log;
        directory.write("good_rms", bytes);
        Shop::readFromRMS_isBuy(0);
        // 2,000 is the coins of a fresh record. A file with 201 there and a fault further on must
        // not leave 201 behind.
        EXPECT_EQ(Race::moneys, 2000);
        EXPECT_FALSE(directory.has("good_rms"));
        // Comparing inside EXPECT_TRUE keeps up to 100,528 bytes out of a failure message.
        EXPECT_TRUE(directory.read("good_rms.damaged") == bytes);
        EXPECT_TRUE(log.has((directory / "good_rms is damaged: ") + fault + "\n")) << log.text();
    }
    // Each damaged file has taken the place of the one before, so a single file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);

    // Empty wallets and stocks are no damage.
    auto empty = telltaleRecord();
    for (const auto& [count, top] : kCounts)
        empty[count] = 0;
    directory.write("good_rms", bytesOf(empty));
    // A value that the record does not hold, so that the 0 below can only come from reading.
    Race::moneys = 5;
    Shop::readFromRMS_isBuy(0);
    EXPECT_THAT((std::vector{Race::moneys, Race::baoshi, Race::daoju0Count, Race::daoju9Count,
                             MainMenuScene::gameDay, Race::teacheIsOver}),
                ElementsAre(0, 0, 0, 0, 0, 331));
}

TEST_F(Record, AStockOrTheDayCounterAboveItsRangeIsReadAsItsTopAndSaidSo) {
    constexpr int kTop = 2'000'000'000;
    // The member `held` is a reference, so it shows the static as it stands after each load.
    const struct {
        int index;
        int& held;
    } counts[] = {{80, Race::daoju0Count}, {89, Race::daoju9Count}, {129, MainMenuScene::gameDay}};
    for (const int value : {kTop + 1, INT_MAX}) {
        for (const auto& [index, held] : counts) {
            SCOPED_TRACE(index);
            auto values = telltaleRecord();
            values[index] = value;
            directory.write("good_rms", bytesOf(values));
            const LogCapture log;
            Shop::readFromRMS_isBuy(0);
            EXPECT_EQ(held, kTop);
            // 201 comes from the record and is not the 2,000 of a fresh one: a count over its top
            // does not cost the player the rest.
            EXPECT_EQ(Race::moneys, 201);
            EXPECT_TRUE(directory.has("good_rms"));
            EXPECT_FALSE(log.has("damaged"));
            EXPECT_TRUE(log.has(engine::formatted(
                "good_rms: integer %d, at byte %d, is %d, outside 0 to %d, and is read as %d\n", index,
                4 * index, value, kTop, kTop)))
                << log.text();
        }
    }

    // The top itself is no news.
    const LogCapture log;
    auto values = telltaleRecord();
    values[80] = kTop;
    directory.write("good_rms", bytesOf(values));
    Shop::readFromRMS_isBuy(0);
    EXPECT_EQ(Race::daoju0Count, kTop);
    EXPECT_FALSE(log.has("good_rms:")) << log.text();
}

/// What the saves' page says of a field's range, and of a value past it.
std::pair<std::string, std::string> rangeAndPastOf(const Shop::Field& field) {
    // Such a field takes whatever an int can hold, so nothing lies past it.
    if (field.least == INT_MIN && field.top() == INT_MAX)
        return {"any", ""};
    const bool belowDamages = field.least > INT_MIN;
    // Integer 2 ends here with "0 to 11" and "damaged", since both sides are refused.
    if (belowDamages && field.most < INT_MAX)
        return {engine::formatted("%d to %d", field.least, field.top()), "damaged"};
    // From here on the upper side is not refused. Coins reach INT_MAX, so just "below: damaged"
    // remains; a stock is capped, which adds "; above: read as 2000000000".
    std::string past = belowDamages ? "below: damaged" : "";
    if (field.ceiling < field.most)
        past += engine::formatted("; above: read as %d", field.ceiling);
    return {engine::formatted("%d to %d", field.least, field.top()), past};
}

TEST(RecordPage, GivesEachIntegerItsPlaceAndTheRangeThatTheReaderTakes) {
    const std::string page = engine::files::read(defaultResources() + "/../docs/SAVES.md").value();
    const size_t table = page.find("| offset | integers | meaning | range | past it |");
    ASSERT_NE(table, std::string::npos);
    std::istringstream lines(page.substr(table));
    std::string line;
    // Skips the heading and the rule beneath it.
    std::getline(lines, line);
    std::getline(lines, line);
    size_t next = 0;
    while (std::getline(lines, line) && line.starts_with('|')) {
        SCOPED_TRACE(line);
        std::vector<std::string> cells;
        // Starts behind the leading bar and cuts at each later one, so a line of six bars gives
        // five cells, and an empty last cell still counts.
        for (size_t start = 1, end = 0; (end = line.find('|', start)) != std::string::npos; start = end + 1) {
            const std::string cell = line.substr(start, end - start);
            const size_t first = cell.find_first_not_of(' ');
            cells.push_back(
                first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        }
        ASSERT_EQ(cells.size(), 5u);
        const size_t count = std::stoul(cells[1]);
        // Stops here if the page lists too many integers, since the loop below would index past
        // the fields.
        ASSERT_LE(next + count, Shop::fields().size());
        // The second offset is where the last integer starts, not where it ends: ten integers from
        // number 80 give "320 to 356".
        EXPECT_EQ(cells[0], count == 1 ? std::to_string(4 * next)
                                       : engine::formatted("%zu to %zu", 4 * next, 4 * (next + count - 1)));
        for (size_t index = next; index < next + count; ++index)
            EXPECT_EQ(std::pair(cells[3], cells[4]), rangeAndPastOf(Shop::fields()[index]))
                << "integer " << index;
        next += count;
    }
    EXPECT_EQ(next, Shop::fields().size());
}

TEST_F(Record, IsReadNoFurtherThanOneBytePastIts528Bytes) {
    directory.write("good_rms", std::string(100'000, '\0'));
    const WqRMS record("good_rms", true);
    // One byte past 528 is enough to tell that a record is too long, without reading the rest.
    EXPECT_EQ(WqRMS::curFile->bytes.size(), 529);
    WqRMS::close();

    const LogCapture log;
    // Grows the file to 104,857,600 bytes. The load must read fewer than 65,536 of them, and yet
    // the log names the full size.
    std::filesystem::resize_file(directory / "good_rms", 100 << 20);
    const long long before = bytesRead();
    ASSERT_GE(before, 0);
    Shop::readFromRMS_isBuy(0);
    EXPECT_LT(bytesRead() - before, 64 << 10);
    EXPECT_TRUE(log.has("good_rms is damaged: it is 104857600 bytes where the record is 528"));
}

/// What keeps a record that may hold the player's progress from being read. The record is read once a
/// process, so each harm is a test of its own.
struct Harm {
    // Becomes the last part of the test's name.
    const char* name;
    // A plain function pointer, so the lambdas given for it capture nothing and get the directory
    // passed in.
    void (*harm)(const TempDirectory& directory, const std::string& record);
};

class UnreadableRecord : public Record, public WithParamInterface<Harm> {};

TEST_P(UnreadableRecord, IsLeftAloneAndNotSavedOver) {
    const std::string telltale = bytesOf(telltaleRecord());
    GetParam().harm(directory, telltale);
    const LogCapture log;
    {
        const PlainUser plain;
        start("MainScene");
        player->wait(1);
        // Gives the save something new to write. The direct save, the background and the end of
        // the player, which falls inside the block as well, are each a chance to overwrite the
        // record.
        Race::moneys += 100;
        Shop::saveToRMS_isBuy(0);
        player->background();
        player.reset();
    }
    EXPECT_TRUE(log.has(directory / "good_rms cannot be read; it is kept"));
    EXPECT_TRUE(log.has("is not saved, since the one there cannot be read"));
    EXPECT_FALSE(log.has("damaged"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    // The two harms leave different things behind: a file, whose bytes must be the same, or a
    // directory, whose content must still be there.
    if (std::filesystem::is_regular_file(directory / "good_rms"))
        EXPECT_TRUE(directory.read("good_rms") == telltale);
    else
        EXPECT_TRUE(directory.has("good_rms/inside"));
}

INSTANTIATE_TEST_SUITE_P(, UnreadableRecord,
                         Values(Harm{"Unpermitted",
                                     [](const TempDirectory& directory, const std::string& record) {
                                         directory.write("good_rms", record);
                                         // No permission bits are left, not even the owner's.
                                         std::filesystem::permissions(directory / "good_rms", {});
                                     }},
                                Harm{"ADirectoryInItsPlace",
                                     [](const TempDirectory& directory, const std::string&) {
                                         std::filesystem::create_directories(directory / "good_rms/inside");
                                     }}),
                         [](const TestParamInfo<Harm>& info) { return std::string(info.param.name); });

TEST_F(Record, AChangeThatCouldNotBeWrittenIsWrittenAtTheNextSavePoint) {
    const std::function<void()> save = [] { Shop::saveToRMS_isBuy(0); };
    const std::function<void()> background = [&] { player->background(); };
    const std::function<void()> exit = [&] { player.reset(); };
    const std::function<void()> comeBackAndLeave = [&] { player->foreground(), player->background(); };
    const std::function<void()> comeBackAndChangeScreen = [&] {
        player->foreground();
        engine::Director::shared().replaceScene(HeroType::scene());
        player->run();
    };
    // The first of each pair runs on a full disk, the second once there is room again. In between
    // the change lives only in the statics, so it must still count as unsaved.
    const std::pair<std::function<void()>, std::function<void()>> failuresAndSavePoints[] = {
        {save, save},
        {save, background},
        {save, exit},
        {background, exit},
        {background, comeBackAndLeave},
        {save, comeBackAndChangeScreen},
        {background, comeBackAndChangeScreen},
    };
    for (const auto& [failure, savePoint] : failuresAndSavePoints) {
        start("MainScene");
        const int earned = Race::moneys += 100;
        {
            const FullDisk disk;
            failure();
        }
        // Without this, the check below could pass on a first write that had gone through after
        // all.
        ASSERT_THAT(saved(Coins), Not(ElementsAre(earned)));
        savePoint();
        EXPECT_THAT(saved(Coins), ElementsAre(earned));
        // Ends the game so that the next pair starts one of its own; after `exit` there is none
        // left to end.
        player.reset();
    }
}

TEST_F(Record, AFailedWriteIsLogged) {
    const LogCapture log;
    // This directory does not exist, so the file cannot be made, and the save returns 1.
    Settings::shared().recordDirectory = directory / "absent/";
    EXPECT_EQ(Shop::saveToRMS_isBuy(0), 1);
    EXPECT_TRUE(log.has("absent/good_rms"));

    Settings::shared().recordDirectory.clear();
    EXPECT_EQ(WqRMS::getFilePath("good_rms"), "/data/data/cn.quarn.Fenwisp/good_rms");
}

/// Each change that the game makes to the record's statics, made on records whose values sit at the ends of
/// the ranges that the reader takes as they are. What the game's writer then saves must be read back whole.
class RecordRoundTrip : public RaceTest {
protected:
    /// A record, as integers, that puts every value at the bottom or the top of its range.
    static std::vector<int> atEnds(bool top) {
        std::vector<int> values;
        // Takes top(), the last value that is read as it is: a stock gets 2,000,000,000, which
        // comes back unchanged.
        for (const Shop::Field& field : Shop::fields())
            values.push_back(top ? field.top() : field.least);
        return values;
    }

    static std::vector<int> held() {
        std::vector<int> values;
        for (const Shop::Field& field : Shop::fields())
            values.push_back(*field.value);
        return values;
    }

    // The reverse of held(): the same order of fields, with one value for each.
    static void hold(const std::vector<int>& values) {
        for (size_t index = 0; index < values.size(); ++index)
            *Shop::fields()[index].value = values[index];
    }

    /// Saves as the game's next save point would, and reads that back without disturbing the game.
    void expectReadBack(const std::string& what) {
        // Shop::restore overwrites the statics that the running game uses. They are put back
        // before the first assertion, so even a failure leaves the game with its own values.
        const std::vector<int> before = held();
        Shop::saveToRMS_isBuy(0);
        const std::string written = directory.read("good_rms");
        const bool accepted = Shop::restore(written);
        const std::vector<int> readBack = held();
        hold(before);
        ASSERT_TRUE(accepted) << what;
        for (size_t index = 0; index < readBack.size(); ++index) {
            int value = 0;
            // The comparison is with the bytes written, not with `before`: a stock written as
            // 2,000,000,001 would come back as 2,000,000,000 and be caught. Copying avoids reading
            // an int at an address that may not be aligned for it.
            std::memcpy(&value, &written[4 * index], sizeof value);
            EXPECT_EQ(readBack[index], value) << what << ": integer " << index;
        }
    }

    /// The buy buttons of the item shop's four slots, from the top.
    static constexpr engine::Vec2 kShopButtons[] = {{375, 698}, {446, 558}, {375, 422}, {446, 281}};
    static constexpr engine::Vec2 kUpgradeButton{115, 196};

    /// Opens the item shop with the board in its slot.
    void openShopAt(int board) {
        open("BuyGood");
        // Boards 4 to 6 stand in slots 1 to 3 once the board there has been bought, so board 5
        // needs a tap on slot 2 first. The gem is there to pay for it, and the wait lets the
        // boards change.
        if (board > 3) {
            GameScene::baoshi = 1;
            player->tap(kShopButtons[board - 3]);
            player->wait(1.8f);
        }
    }

    void openUpgradesOf(int attribute) {
        open("Build");
        // The rows are 150 apart: attribute 2 lies at 695 - 300 = 395.
        player->tap({168, 695 - 150.0f * attribute});
    }

    void openBoatsAt(int boat) {
        open("HeroType");
        if (boat > 2) {
            player->drag({100, 400}, {100, 1200});
            player->wait(0.3f);
        }
    }

    void tapBoat(int boat) {
        // Measures how far the list has been dragged by a picture that stands at 647 without a
        // drag, so the same sum finds a boat before and after one.
        const float offset = boxOf("deng0.png").center().y - 647;
        player->tap({285, 627 - 210.0f * boat + offset});
    }

    void collect(Money::Kind kind) {
        // The coin gets the boat's lane, since outside the bonus phase it would be ignored in
        // another. The plain run() has to come first, as sail() clears the coins before its frame.
        race().placeMoney(kind, boat().position())->lane = boat().lane;
        player->run();
        sail();
    }
};

TEST_F(RecordRoundTrip, EveryChangeOnValuesAtTheEndsOfTheirRangesReadsBackTheSame) {
    const std::vector<int> bottom = atEnds(false);
    const std::vector<int> top = atEnds(true);
    // Full wallets can pay the prices, and they expose a reward that would add past INT_MAX.
    std::vector<int> bottomWithFullWallets = bottom;
    bottomWithFullWallets[Coins] = bottomWithFullWallets[Gems] = INT_MAX;
    // Boats and upgrades are sold only from the bottom of their ranges.
    std::vector<int> topWithNothingBought = top;
    std::fill_n(topWithNothingBought.begin() + Boats, 8, 0);
    std::fill_n(topWithNothingBought.begin() + Levels, 30, 0);
    const std::pair<const char*, std::vector<int>> records[] = {
        {"at the bottom", bottom},
        {"at the bottom, wallets full", bottomWithFullWallets},
        {"at the top", top},
        {"at the top, nothing bought", topWithNothingBought}};

    struct Change {
        std::string name;
        std::function<void()> prepare; ///< On the starting values.
        std::function<void()> make;    ///< On the record's.
    };
    std::vector<Change> changes;
    // The lambdas run long after these loops, so they copy the loop variable. Boards 4 to 6 share
    // the buttons of 1 to 3: board 6 uses button 6 - 3 = 3.
    for (int board = 0; board < 7; ++board) {
        changes.push_back({engine::formatted("the item of board %d", board), [=, this] { openShopAt(board); },
                           [=, this] { player->tap(kShopButtons[board < 4 ? board : board - 3]); }});
    }
    changes.push_back({"a random item fetched from beside the screen",
                       [this] {
                           openShopAt(0);
                           player->tap(kShopButtons[0]);
                       },
                       [this] {
                           // This change is read back twice: here while the item is still coming
                           // in, and two seconds later by the loop at the end of the test.
                           player->tap(kShopButtons[0]);
                           expectReadBack("a random item on its way");
                           player->wait(2);
                       }});
    for (int attribute = 0; attribute < 4; ++attribute) {
        changes.push_back({engine::formatted("an upgrade of attribute %d", attribute),
                           [=, this] { openUpgradesOf(attribute); },
                           [this] { player->tap(kUpgradeButton); }});
    }
    changes.push_back({"a one-key upgrade", [this] { open("Build"); }, [this] { player->tap({475, 350}); }});
    for (int boat = 0; boat < 6; ++boat) {
        changes.push_back({engine::formatted("boat %d bought", boat), [=, this] { openBoatsAt(boat); },
                           [=, this] { tapBoat(boat); }});
    }
    changes.push_back({"a race's coins", [this] { beginRace(); }, [this] { collect(Money::Kind::Coin); }});
    changes.push_back({"a race's gems", [this] { beginRace(); },
                       [this] {
                           // Gems count only in the bonus phase.
                           race().bonusPhase = true;
                           collect(Money::Kind::GreenGem);
                       }});
    changes.push_back({"a race's score", [this] { beginRace(); },
                       [this] {
                           race().placeItem(Daoju::Kind::ComboTwo, boat().lane, boatY());
                           player->run();
                           bot->press(RaceBot::kPauseButton);
                       }});
    changes.push_back({"every achievement reached, announced and paid", [this] { beginRace(); },
                       [this] {
                           // A 1 marks a reward as owed, a 0 as paid. INT_MAX meets every goal at
                           // once, but the banners come in turn, so the test waits for each flag
                           // and then for the last banner to close.
                           std::fill(std::begin(Race::isxianshiChenjiu), std::end(Race::isxianshiChenjiu), 1);
                           for (const Feat feat :
                                {Feat::Combo, Feat::ComboDistance, Feat::ObstaclesHit, Feat::Coins,
                                 Feat::Points, Feat::RivalsDestroyed, Feat::DaysPlayed})
                               grantAchievements(feat, INT_MAX);
                           for (const int& owed : Race::isxianshiChenjiu)
                               framesUntil([&] { return owed == 0; });
                           framesUntil([this] { return !race().uiLayer->bannerDim->isVisible(); });
                       }});
    // Creating the menu is what counts the day, so the screen opened beforehand is another one.
    changes.push_back({"a new day", [this] { start("AboutScene"); }, [] { MainMenuScene::create(); }});
    changes.push_back({"the end of the tutorial",
                       [this] {
                           Race::teacheIsOver = 0;
                           beginRace();
                       },
                       [this] {
                           // The flag is what makes this race the tutorial; the lesson gives a dash on the
                           // way. The weapon lesson lasts as long as the fire, which the top of its range
                           // would keep going for a year.
                           Race::teacheIsOver = 0;
                           Race::FireTime = 300;
                           // A failed ASSERT leaves only this lambda; the loop below still goes on
                           // to its own read-back.
                           ASSERT_TRUE(
                               bot->playUntil([this] { return race().teachStep == Lesson::Dash; }, 900));
                           expectReadBack("the tutorial's dash");
                           ASSERT_TRUE(bot->playUntil([] { return Race::teacheIsOver == 1; }, 900))
                               << static_cast<int>(race().teachStep);
                       }});

    // Kept to undo each change before the next: 25 changes on four records make 100 rounds in one
    // process.
    const std::vector<int> starting = held();
    for (const auto& [recordName, record] : records) {
        for (const Change& change : changes) {
            const std::string what = change.name + ", " + recordName;
            SCOPED_TRACE(what);
            hold(starting);
            // Preparing may itself alter the statics, as openShopAt does with the gems, so the
            // record goes in afterwards. From there on the change works on the values at the ends.
            change.prepare();
            ASSERT_TRUE(Shop::restore(bytesOf(record)));
            change.make();
            expectReadBack(what);
        }
    }
}

TEST_F(Record, IsLoadedOnceBeforeTheFirstRaceSaves) {
    directory.write("good_rms", bytesOf(telltaleRecord()));
    // Nothing has been loaded yet, so this must not write; otherwise the values of a fresh game
    // would replace the 201 coins.
    Shop::saveIfLoaded();
    start("MainScene");
    EXPECT_THAT(saved(Coins), ElementsAre(201));

    // The file still holds 201, so a second load would show.
    Race::moneys = 5;
    Shop::loadOnce();
    EXPECT_EQ(Race::moneys, 5);
}

} // namespace
