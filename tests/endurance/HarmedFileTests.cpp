#include "Endurance.h"
#include "FullDisk.h"
#include "GameScene.h"
#include "LevelFile.h"
#include "LogCapture.h"
#include "Player.h"
#include "Saves.h"
#include "Shop.h"
#include "UserData.h"
#include "XmlManager.h"
#include "io/Files.h"
#include "io/UserDefaults.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr char kLevelCopy[] = "Forest_1.xml";

XmlManager& progress() {
    return *XmlManager::shareXmlManager();
}

struct SavedFile {
    std::string name;
    std::string journal; ///< What a save creates first under a fixed name, if anything.
    void (*save)();      ///< Makes the game store something new in it.
    Game game = Game::Bubble;
};

const SavedFile kFiles[] = {
    {"UserData.db", "UserData.db-journal", [] { ++g_iProp_Gift, UserData::save(); }},
    {"storyConfig.xml", "", [] { progress().storyId = 6, progress().openTheStory(); }},
    {"levelConfig.xml", "", [] { progress().SaveLevelConfigInfo(3); }},
    {kLevelCopy, "", [] {}},
    {"defaults.txt", "", [] { UserDefaults::shared().setInteger("num", 7); }},
    {"good_rms", "", [] { ++GameScene::baoshi, Shop::saveToRMS_isBuy(); }, Game::Race},
};

/// A rich player's files, one of which comes to harm.
class HarmedFile : public testing::TestWithParam<SavedFile> {
protected:
    HarmedFile() {
        writeSaves(data, Saves::Rich);
        data.write(kLevelCopy, *base64Decode(*files::read(defaultResources() + "/assets/LevelData/Forest/" +
                                                          kLevelCopy)));
    }

    /// A level is decoded, and so written, only where there is no copy.
    void makeWriteNeeded() {
        if (file.name == kLevelCopy)
            fs::remove(data / file.name);
    }

    /// Goes by touches through the screens that read the files and into play, and saves there.
    void play() {
        const bool isRace = file.game == Game::Race;
        Player player(repeatableOptions({file.game, isRace ? "lodingScene" : "RoomLayer"}, data));
        if (!isRace) {
            player.tap({270, 507});
            ASSERT_TRUE(player.waitForScene("LevelLayer"));
            player.tap({122, 650});
        }
        ASSERT_TRUE(player.waitForScene(isRace ? "MainScene" : "GameLayer"));
        player.wait(1);
        file.save();
        player.wait(1);
        EXPECT_FALSE(player.sees("rescue_failure_bg.png"));
    }

    /// Expects that the game goes on, complains, and changes none of the other files.
    void expectSurvival(bool diskIsFull = false) {
        FileContents others = contentsOf(data);
        others.erase(file.name);
        if (file.name == "UserData.db")
            others.erase("defaults.txt"); // It mirrors the coins.

        const LogCapture log;
        auto disk = diskIsFull ? std::make_unique<FullDisk>() : nullptr;
        play();
        disk.reset();
        EXPECT_NE(complaintsIn(log.text()), "");
        for (const auto& [name, content] : others)
            EXPECT_TRUE(data.read(name) == content) << name << " has changed";
    }

    /// Afterwards the remains are kept aside, and the next start finds a sound file.
    void expectRecovery(const std::string& remains) {
        data.write(file.name, remains);
        expectSurvival();
        if (file.name != kLevelCopy) {
            EXPECT_TRUE(data.read(file.name + ".damaged") == remains);
        }
        const LogCapture log;
        Shop::readFromRMS_isBuy();
        UserDefaults().integer("num", 0);
        play();
        EXPECT_EQ(complaintsIn(log.text()), "");
    }

    const SavedFile& file = GetParam();
    TempDirectory data;
};

void PrintTo(const SavedFile& file, std::ostream* stream) {
    *stream << file.name.substr(0, file.name.find('.'));
}

} // namespace

TEST_P(HarmedFile, Truncated) {
    const std::string whole = data.read(file.name);
    expectRecovery(whole.substr(0, Dice(file.name).between(1, whole.size() * 9 / 10)));
}

TEST_P(HarmedFile, Garbled) {
    Dice dice(file.name);
    std::string bytes = data.read(file.name);
    std::generate(bytes.begin() + bytes.size() / 3, bytes.end(), [&] { return dice.below(256); });
    expectRecovery(bytes);
}

TEST_P(HarmedFile, ADirectoryInItsPlace) {
    fs::remove(data / file.name);
    fs::create_directory(data / file.name);
    expectSurvival();
}

TEST_P(HarmedFile, Unwritable) {
    if (file.journal.empty())
        GTEST_SKIP() << "its drafts take names of their own, which nothing left behind can block";
    makeWriteNeeded();
    const std::string before = data.read(file.name);
    fs::create_directory(data / file.journal);
    expectSurvival();
    EXPECT_TRUE(data.read(file.name) == before);
}

TEST_P(HarmedFile, LitterWhereDraftsAreMade) {
    makeWriteNeeded();
    const TempDirectory elsewhere;
    elsewhere.write("victim", "victim");
    fs::create_directory(data / (file.name + ".new"));
    for (int number = 1; number <= 20; ++number)
        fs::create_symlink(elsewhere / "victim",
                           data / formatted("%s.new-%d-%d", file.name.c_str(), getpid(), number));

    const LogCapture log;
    play();
    EXPECT_EQ(complaintsIn(log.text()), "");
    EXPECT_TRUE(data.has(file.name));
    EXPECT_EQ(elsewhere.read("victim"), "victim");
}

TEST_P(HarmedFile, OnAFullDisk) {
    makeWriteNeeded();
    const FileContents before = contentsOf(data);
    expectSurvival(true);
    EXPECT_TRUE(contentsOf(data) == before) << "a file has changed, or a draft is left";
}

INSTANTIATE_TEST_SUITE_P(Each, HarmedFile, testing::ValuesIn(kFiles), testing::PrintToStringParamName());

TEST(SavePoint, WritesWhatFoundTheDiskFull) {
    using Playing = std::optional<Player>;
    const std::pair<const char*, void (*)(Playing&)> savePoints[] = {
        {"background", [](Playing& player) { player->background(); }},
        {"back key", [](Playing& player) { player->back(); }},
        {"next screen", [](Playing& player) { player->tapOn("Start.png"); }},
        {"end after a background that found the disk full too",
         [](Playing& player) {
             {
                 const FullDisk full;
                 player->background();
             }
             player.reset();
         }},
    };
    for (const auto& [name, reach] : savePoints) {
        SCOPED_TRACE(name);
        TempDirectory data;
        writeSaves(data, Saves::Rich);
        Playing player(repeatableOptions({Game::Bubble, "StartLayer"}, data));
        player->wait(1);
        const FileContents before = contentsOf(data);
        const int gifts = g_iProp_Gift + 1;
        {
            const FullDisk full;
            progress().storyId = 6;
            progress().levelId = 1;
            progress().openTheStory();
            progress().SaveLevelConfigInfo(2);
            g_iProp_Gift = gifts;
            UserData::save();
            player->wait(1);
        }
        ASSERT_TRUE(contentsOf(data) == before);

        reach(player);
        EXPECT_FALSE(readStories(data.read("storyConfig.xml")).value().at(5).locked);
        EXPECT_EQ(readStories(data.read("storyConfig.xml")).value().at(5).clearedLevels, 1);
        EXPECT_EQ(readLevelStars(data.read("levelConfig.xml")).value().at(6), (std::vector{2, 0}));
        g_iProp_Gift = 0;
        ASSERT_TRUE(UserData::load());
        EXPECT_EQ(g_iProp_Gift, gifts);
    }
}
