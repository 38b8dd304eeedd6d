#include "Build.h"
#include "BytesRead.h"
#include "Chengjiu.h"
#include "FullDisk.h"
#include "HeroType.h"
#include "LogCapture.h"
#include "MainMenuScene.h"
#include "PlainUser.h"
#include "ScreenTest.h"
#include "Settings.h"
#include "Shop.h"
#include "WqRMS.h"
#include "scene/Director.h"

#include <climits>
#include <filesystem>

using namespace testing;

namespace {

using Race = GameScene;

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
    EXPECT_THAT(HeroType::dps[1], ElementsAre(225, 226, 227, 228, 229));
    EXPECT_THAT(Build::isBuyZhuanbei[5], ElementsAre(3, 4, 5, 0, 1));
    EXPECT_THAT((std::vector{Race::daoju0Count, Race::daoju1Connt, Race::daoju2Count, Race::daoju3Count,
                             Race::daoju4Count, Race::daoju5Count, Race::daoju6Count, Race::daoju7Count,
                             Race::daoju8Count, Race::daoju9Count}),
                ElementsAre(280, 281, 282, 283, 284, 285, 286, 287, 288, 289));
    EXPECT_THAT((std::vector{Chengjiu::isChengjiu[0], Race::mubiaoScore, Race::isxianshiChenjiu[0],
                             MainMenuScene::gameDay, MainMenuScene::dangday, Race::teacheIsOver}),
                ElementsAre(290, 309, 310, 329, 330, 331));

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
    // Coins, gems, the first and the last stock, and the day counter.
    constexpr int kCounts[] = {1, 19, 80, 89, 129};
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
    for (const int count : kCounts)
        damaged.emplace_back(
            with(count, -1),
            engine::formatted("integer %d, at byte %d, is -1, outside 0 to 2147483647", count, 4 * count));
    for (const auto& [bytes, fault] : damaged) {
        const LogCapture log;
        directory.write("good_rms", bytes);
        Shop::readFromRMS_isBuy(0);
        EXPECT_EQ(Race::moneys, 2000);
        EXPECT_FALSE(directory.has("good_rms"));
        EXPECT_TRUE(directory.read("good_rms.damaged") == bytes);
        EXPECT_TRUE(log.has((directory / "good_rms is damaged: ") + fault + "\n")) << log.text();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);

    // Empty wallets and stocks are no damage.
    auto empty = telltaleRecord();
    for (const int count : kCounts)
        empty[count] = 0;
    directory.write("good_rms", bytesOf(empty));
    Race::moneys = 5;
    Shop::readFromRMS_isBuy(0);
    EXPECT_THAT((std::vector{Race::moneys, Race::baoshi, Race::daoju0Count, Race::daoju9Count,
                             MainMenuScene::gameDay, Race::teacheIsOver}),
                ElementsAre(0, 0, 0, 0, 0, 331));
}

TEST_F(Record, IsReadNoFurtherThanOneBytePastIts528Bytes) {
    directory.write("good_rms", std::string(100'000, '\0'));
    const WqRMS record("good_rms", true);
    EXPECT_EQ(WqRMS::curFile->bytes.size(), 529);
    WqRMS::close();

    const LogCapture log;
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
    const char* name;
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
        Race::moneys += 100;
        Shop::saveToRMS_isBuy(0);
        player->background();
        player.reset();
    }
    EXPECT_TRUE(log.has(directory / "good_rms cannot be read; it is kept"));
    EXPECT_TRUE(log.has("is not saved, since the one there cannot be read"));
    EXPECT_FALSE(log.has("damaged"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
    if (std::filesystem::is_regular_file(directory / "good_rms"))
        EXPECT_TRUE(directory.read("good_rms") == telltale);
    else
        EXPECT_TRUE(directory.has("good_rms/inside"));
}

INSTANTIATE_TEST_SUITE_P(, UnreadableRecord,
                         Values(Harm{"Unpermitted",
                                     [](const TempDirectory& directory, const std::string& record) {
                                         directory.write("good_rms", record);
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
        ASSERT_THAT(saved(Coins), Not(ElementsAre(earned)));
        savePoint();
        EXPECT_THAT(saved(Coins), ElementsAre(earned));
        player.reset();
    }
}

TEST_F(Record, AFailedWriteIsLogged) {
    const LogCapture log;
    Settings::shared().recordDirectory = directory / "absent/";
    EXPECT_EQ(Shop::saveToRMS_isBuy(0), 1);
    EXPECT_TRUE(log.has("absent/good_rms"));

    Settings::shared().recordDirectory.clear();
    EXPECT_EQ(WqRMS::getFilePath("good_rms"), "/data/data/cn.quarn.Fenwisp/good_rms");
}

TEST_F(Record, IsLoadedOnceBeforeTheFirstRaceSaves) {
    directory.write("good_rms", bytesOf(telltaleRecord()));
    Shop::saveIfLoaded();
    start("MainScene");
    EXPECT_THAT(saved(Coins), ElementsAre(201));

    Race::moneys = 5;
    Shop::loadOnce();
    EXPECT_EQ(Race::moneys, 5);
}

} // namespace
