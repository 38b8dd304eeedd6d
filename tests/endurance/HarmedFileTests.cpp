#include "Endurance.h"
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

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/resource.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr char kLevelCopy[] = "Forest_1.xml";

XmlManager& progress() {
    return *XmlManager::shareXmlManager();
}

struct SavedFile {
    std::string name;
    std::string draft; ///< What a save creates first.
    void (*save)();    ///< Makes the game store something new in it.
    Game game = Game::Bubble;
};

const SavedFile kFiles[] = {
    {"UserData.db", "UserData.db-journal", [] { ++g_iProp_Gift, UserData::save(); }},
    {"storyConfig.xml", "storyConfig.xml.new", [] { progress().storyId = 6, progress().openTheStory(); }},
    {"levelConfig.xml", "levelConfig.xml.new", [] { progress().SaveLevelConfigInfo(3); }},
    {kLevelCopy, "Forest_1.xml.new", [] {}},
    {"defaults.txt", "defaults.txt.new", [] { UserDefaults::shared().setInteger("num", 7); }},
    {"good_rms", "good_rms.new", [] { ++GameScene::baoshi, Shop::saveToRMS_isBuy(); }, Game::Race},
};

/// While it exists, no file of this process can grow beyond a few bytes. That also holds for the superuser.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        const rlimit full{3, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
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
    makeWriteNeeded();
    const std::string before = data.read(file.name);
    fs::create_directory(data / file.draft);
    expectSurvival();
    EXPECT_TRUE(data.read(file.name) == before);
}

TEST_P(HarmedFile, OnAFullDisk) {
    makeWriteNeeded();
    const FileContents before = contentsOf(data);
    expectSurvival(true);
    EXPECT_TRUE(contentsOf(data) == before) << "a file has changed, or a draft is left";
}

INSTANTIATE_TEST_SUITE_P(Each, HarmedFile, testing::ValuesIn(kFiles), testing::PrintToStringParamName());
