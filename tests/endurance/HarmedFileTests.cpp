#include "Endurance.h"
#include "FullDisk.h"
#include "GameScene.h"
#include "LevelFile.h"
#include "LogCapture.h"
#include "Options.h"
#include "PlainUser.h"
#include "Player.h"
#include "Saves.h"
#include "Shop.h"
#include "UserData.h"
#include "XmlManager.h"
#include "io/Files.h"
#include "io/UserDefaults.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr char kLevelCopy[] = "Forest_1.xml";

XmlManager& progress() {
    return *XmlManager::shareXmlManager();
}

/// What play writes as the level copy: the package's level, decoded.
std::string decodedLevel() {
    return *base64Decode(*files::read(defaultResources() + "/assets/LevelData/Forest/" + kLevelCopy));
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
    {"defaults.txt", "",
     [] { UserDefaults::shared().setInteger("num", UserDefaults::shared().integer("num", 0) + 1); }},
    {"good_rms", "", [] { ++GameScene::baoshi, Shop::saveToRMS_isBuy(); }, Game::Race},
};

/// A rich player's files, one of which comes to harm.
class HarmedFile : public testing::TestWithParam<SavedFile> {
protected:
    HarmedFile() { writeRichSaves(); }

    /// In place of whatever the data directory holds.
    void writeRichSaves() {
        for (const auto& entry : fs::directory_iterator(data.path()))
            fs::remove_all(entry);
        writeSaves(data, Saves::Rich);
        data.write(kLevelCopy, decodedLevel());
    }

    /// A level is decoded, and so written, only where there is no copy.
    void makeWriteNeeded() {
        if (file.name == kLevelCopy)
            fs::remove(data / file.name);
    }

    /// Goes by touches through the screens that read the files and into play, and saves there. The game is
    /// told of the data directory by the name `directory`.
    void play(const std::string& directory) {
        const bool isRace = file.game == Game::Race;
        Options options = repeatableOptions({file.game, isRace ? "lodingScene" : "RoomLayer"}, data);
        options.dataDirectory = directory;
        Player player(options);
        if (onceStarted)
            onceStarted();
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

    void play() { play(data.path()); }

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

    /// Afterwards the remains are kept aside, if they can be, and the next start finds a sound file.
    void expectRecovery(const std::string& remains, bool isCopyKept = true) {
        data.write(file.name, remains);
        expectSurvival();
        if (isCopyKept && file.name != kLevelCopy) {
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
    std::function<void()> onceStarted; ///< Harm that comes after the host has found the directory sound.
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

TEST_P(HarmedFile, DamagedWhereNoCopyCanBeKept) {
    const std::string blocker = file.name + ".damaged/the player's";
    data.write(blocker, "kept");
    const std::string whole = data.read(file.name);
    expectRecovery(whole.substr(0, whole.size() / 3), false);
    EXPECT_EQ(data.read(blocker), "kept");
}

TEST_P(HarmedFile, ADirectoryInItsPlace) {
    fs::remove(data / file.name);
    fs::create_directory(data / file.name);
    expectSurvival();
}

TEST_P(HarmedFile, Unwritable) {
    struct Harm {
        const char* name;
        std::function<void()> beforeStart;
        std::function<void()> onceStarted;
        const char* keptAs; ///< What the saved file is called afterwards, after its own name.
    };
    // A folder that has become read-only blocks every way of saving. A database is blocked also by what
    // stands where it makes its journal, which is no file of the game's: the database is set aside with it.
    std::vector<Harm> harms = {
        {"a read-only folder", nullptr,
         [&] { fs::permissions(data.path(), fs::perms::owner_write, fs::perm_options::remove); }, ""}};
    if (!file.journal.empty())
        harms.push_back({"a directory at the journal", [&] { fs::create_directory(data / file.journal); },
                         nullptr, ".damaged"});

    for (const Harm& harm : harms) {
        SCOPED_TRACE(harm.name);
        writeRichSaves();
        makeWriteNeeded();
        const std::string saved = data.read(file.name);
        if (harm.beforeStart)
            harm.beforeStart();
        onceStarted = harm.onceStarted;
        {
            const PlainUser plain;
            expectSurvival();
        }
        fs::permissions(data.path(), fs::perms::owner_write, fs::perm_options::add);
        EXPECT_TRUE(data.read(file.name + harm.keptAs) == saved);
    }
}

TEST_P(HarmedFile, ReachedThroughLinkedFolders) {
    const TempDirectory links;
    const fs::path real = data.path();
    fs::create_directory_symlink(real, links / "data");
    fs::create_directory_symlink(real.parent_path(), links / "above");
    for (const fs::path& directory : {fs::path(links / "data"), links / "above" / real.filename()}) {
        SCOPED_TRACE(directory);
        writeRichSaves();
        makeWriteNeeded();
        const std::string before = data.read(file.name);
        const LogCapture log;
        play(directory);
        EXPECT_EQ(complaintsIn(log.text()), "");
        EXPECT_TRUE(data.has(file.name));
        EXPECT_FALSE(data.read(file.name) == before) << "the save did not reach it";
    }
}

TEST_P(HarmedFile, ALinkInItsPlaceIsNeverWrittenThrough) {
    const TempDirectory elsewhere;
    // A link to a sound level copy is only read; one to anything else has the level decoded and written
    // in the link's place.
    const std::string theirs = file.name == kLevelCopy ? "notes of their own" : data.read(file.name);
    elsewhere.write("victim", theirs);
    fs::remove(data / file.name);
    fs::create_symlink(elsewhere / "victim", data / file.name);
    const LogCapture log;
    play();
    EXPECT_TRUE(elsewhere.read("victim") == theirs);
    if (file.name == "UserData.db") {
        EXPECT_TRUE(log.has(data / "UserData.db: it is a link"));
    }
    if (file.name == kLevelCopy) {
        EXPECT_TRUE(data.read(file.name) == decodedLevel()) << "the level copy is not in the link's place";
    }
}

TEST_P(HarmedFile, OnAFullDisk) {
    makeWriteNeeded();
    const FileContents before = contentsOf(data);
    expectSurvival(true);
    EXPECT_TRUE(contentsOf(data) == before) << "a file has changed, or a draft is left";
}

INSTANTIATE_TEST_SUITE_P(Each, HarmedFile, testing::ValuesIn(kFiles), testing::PrintToStringParamName());

/// A file of fixed length, made one byte longer than the longest that the game writes.
class PastItsBound : public HarmedFile {};

TEST_P(PastItsBound, IsDamaged) {
    const bool isRecord = file.name == "good_rms";
    std::string bytes = data.read(file.name);
    bytes.resize(isRecord ? 529 : 17, isRecord ? '\0' : '\n');
    expectRecovery(bytes);
}

namespace {

const SavedFile& savedFile(const std::string& name) {
    return *std::ranges::find(kFiles, name, &SavedFile::name);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Each, PastItsBound,
                         testing::Values(savedFile("defaults.txt"), savedFile("good_rms")),
                         testing::PrintToStringParamName());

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
            UserDefaults::shared().setInteger("num", ++g_iCoin);
            player->wait(1);
        }
        ASSERT_TRUE(contentsOf(data) == before);

        reach(player);
        EXPECT_FALSE(readStories(data.read("storyConfig.xml")).value().at(5).locked);
        EXPECT_EQ(readStories(data.read("storyConfig.xml")).value().at(5).clearedLevels, 1);
        EXPECT_EQ(readLevelStars(data.read("levelConfig.xml")).value().at(6), (std::vector{2, 0}));
        EXPECT_EQ(data.read("defaults.txt"), formatted("num %d\n", g_iCoin));
        g_iProp_Gift = 0;
        ASSERT_TRUE(UserData::load());
        EXPECT_EQ(g_iProp_Gift, gifts);
    }
}
