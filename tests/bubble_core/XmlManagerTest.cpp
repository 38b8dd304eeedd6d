#include "XmlManager.h"
#include "LogCapture.h"
#include "SmallStack.h"
#include "TempDirectory.h"
#include "io/Files.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace testing;

namespace {

std::string storyText(const std::string& title, int locked, const std::string& won = "0", int levels = 2) {
    return "<s><t>" + title + "</t><o>open  1.png</o><l>shut.png</l><k>" + std::to_string(locked) +
           "</k><w>" + won + "</w><n>" + std::to_string(levels) + "</n></s>";
}

const std::string kStories = "<r>" + storyText("one.png", 0) + storyText("two.png", 7) + "</r>";
const std::string kLevels = R"(<r><s id="2"><i>0</i></s><s id="1"><i>0</i></s></r>)";

class ProgressFiles : public Test {
protected:
    ProgressFiles() {
        package.write("storyConfig.xml", kStories);
        package.write("levelConfig.xml", kLevels);
        engine::files::setDirectories(package.path(), data.path());
        progress.storyId = progress.levelId = 1;
    }

    bool reload() { return progress.SetStoryInfo() && progress.SetLevelInfo(); }

    LogCapture log;
    TempDirectory package;
    TempDirectory data;
    XmlManager& progress = *XmlManager::shareXmlManager();
};

TEST_F(ProgressFiles, WinsOnlyEverRaiseStarsAndAFirstOneUnlocksTheNextLevel) {
    EXPECT_FALSE(XmlManager::isFileExist("storyConfig.xml") || XmlManager::isFileExist(nullptr));
    ASSERT_TRUE(reload());
    EXPECT_TRUE(XmlManager::isFileExist("storyConfig.xml"));
    EXPECT_EQ(data.read("storyConfig.xml"), kStories);

    struct Win {
        int level, stars;
        bool saved;
        std::vector<int> after;
        int cleared;
    };
    const Win wins[] = {{1, 0, false, {0}, 0},   {1, 4, false, {0}, 0},   {1, 2, true, {2, 0}, 1},
                        {1, 1, true, {2, 0}, 1}, {1, 3, true, {3, 0}, 1}, {2, 1, true, {3, 1}, 2}};
    for (const Win& win : wins) {
        SCOPED_TRACE(Message() << "level " << win.level << " with " << win.stars);
        progress.levelId = win.level;
        EXPECT_EQ(progress.SaveLevelConfigInfo(win.stars), win.saved);
        ASSERT_TRUE(reload());
        EXPECT_EQ(progress.levelStars, win.after);
        EXPECT_EQ(progress.stories[0].clearedLevels, win.cleared);
    }
    EXPECT_TRUE(progress.SaveStoryConfigInfo() && reload());
    EXPECT_EQ(progress.stories[0].clearedLevels, 2);
    EXPECT_STREQ(progress.stories[0].openFrame, "open  1.png");
}

TEST_F(ProgressFiles, AWinWithStarsOpensTheLevelAfterItAlsoWhereItsOwnWasLocked) {
    package.write("storyConfig.xml", "<r>" + storyText("one.png", 0, "0", 5) + "</r>");
    ASSERT_TRUE(reload());

    // The victory dialog leads on after a win without a star, into a level that is still locked. The
    // level selection opens the levels up to one past the won count.
    struct Win {
        int level, stars;
        std::vector<int> after;
        int cleared;
    };
    const Win wins[] = {{1, 0, {0}, 0},
                        {2, 0, {0}, 0},
                        {3, 1, {0, 0, 1, 0}, 3},
                        {1, 2, {2, 0, 1, 0}, 3},
                        {4, 2, {2, 0, 1, 2, 0}, 4},
                        {5, 3, {2, 0, 1, 2, 3}, 5}};
    for (const Win& win : wins) {
        SCOPED_TRACE(Message() << "level " << win.level << " with " << win.stars);
        progress.levelId = win.level;
        EXPECT_EQ(progress.SaveLevelConfigInfo(win.stars), win.stars > 0);
        ASSERT_TRUE(reload());
        EXPECT_EQ(progress.levelStars, win.after);
        EXPECT_EQ(progress.stories[0].clearedLevels, win.cleared);
    }
}

TEST_F(ProgressFiles, WonCountsAreReadWithinTheStoryAndAStoryMissingFromTheLevelsGetsItsEntry) {
    for (const auto& [won, cleared] : {std::pair{"-5", 0}, {"99", 2}, {" 1", 1}, {"x", 0}}) {
        SCOPED_TRACE(won);
        data.write("storyConfig.xml", "<r>" + storyText("one.png", 0, won) + "</r>");
        ASSERT_TRUE(progress.SetStoryInfo());
        EXPECT_EQ(progress.stories[0].clearedLevels, cleared);
    }
    data.write("storyConfig.xml", "<r>" + storyText("one.png", 0, "-5") + storyText("two.png", 0) + "</r>");
    data.write("levelConfig.xml", R"(<r><s id="2"><i>3</i></s></r>)");
    ASSERT_TRUE(progress.SetStoryInfo());
    EXPECT_FALSE(progress.SetLevelInfo());
    EXPECT_TRUE(progress.SaveLevelConfigInfo(2) && reload());
    EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
    EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    progress.storyId = 2;
    EXPECT_TRUE(progress.SetLevelInfo());
    EXPECT_EQ(progress.levelStars, (std::vector{3}));
}

TEST_F(ProgressFiles, AStoryThatHasLostSomeTextsKeepsTheRestAndSoDoTheOthers) {
    const std::string shortStory = "<s><t>two.png</t><o>two open.png</o></s>";
    data.write("storyConfig.xml", "<r>" + storyText("one.png", 0, "1") + shortStory + "</r>");
    ASSERT_TRUE(progress.SetStoryInfo());
    EXPECT_FALSE(data.has("storyConfig.xml.damaged"));
    EXPECT_EQ(progress.stories.at(0).clearedLevels, 1);
    EXPECT_STREQ(progress.stories.at(1).openFrame, "two open.png");
    EXPECT_EQ(progress.stories.at(1).levelCount, 0);

    progress.storyId = 2;
    EXPECT_TRUE(progress.openTheStory() && progress.SaveStoryConfigInfo() && progress.SetStoryInfo());
    EXPECT_STREQ(progress.stories.at(1).titleFrame, "two.png");
    EXPECT_FALSE(progress.stories.at(1).locked);
    EXPECT_EQ(progress.stories.at(0).clearedLevels, 1);
}

TEST_F(ProgressFiles, ADamagedPackageFileIsNeitherSetAsideNorComplainedOfAgain) {
    package.write("storyConfig.xml", kStories.substr(0, 60));
    const auto loadOften = [&] {
        for (int load = 0; load < 3; ++load) {
            EXPECT_FALSE(progress.SetStoryInfo());
            EXPECT_FALSE(progress.openTheStory());
        }
    };
    loadOften();
    data.write("storyConfig.xml", "the player's, damaged");
    loadOften();

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, UnorderedElementsAre("storyConfig.xml", "storyConfig.xml.damaged"));
    EXPECT_EQ(data.read("storyConfig.xml.damaged"), "the player's, damaged");
    const std::string text = log.text();
    // Once for the package's copy, and once for the player's file.
    for (const char* complaint : {"progress file refused", "Load File Error!"}) {
        SCOPED_TRACE(complaint);
        int count = 0;
        for (size_t at = text.find(complaint); at != std::string::npos; at = text.find(complaint, at + 1))
            ++count;
        EXPECT_EQ(count, 2);
    }
}

TEST_F(ProgressFiles, AWinCountsAlsoAfterOneOfTheFilesHasFallenBehind) {
    ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(2));
    std::filesystem::remove(data / "storyConfig.xml");
    ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(1) && reload());
    EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));

    std::filesystem::remove(data / "levelConfig.xml");
    progress.levelId = 2;
    ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(3) && reload());
    EXPECT_EQ(progress.stories[0].clearedLevels, 2);
    EXPECT_EQ(progress.levelStars, (std::vector{0, 3}));
}

TEST_F(ProgressFiles, OnlyAStoryThatExistsIsOpened) {
    for (const int stranger : {0, 3}) {
        progress.storyId = stranger;
        EXPECT_FALSE(progress.openTheStory());
        EXPECT_FALSE(reload());
    }
    EXPECT_TRUE(progress.stories.at(1).locked);

    progress.storyId = 2;
    EXPECT_TRUE(progress.openTheStory() && reload());
    EXPECT_FALSE(progress.stories.at(1).locked);
}

TEST_F(ProgressFiles, ADamagedFileIsSetAsideAndCopiedAfresh) {
    const std::pair<std::string, std::string> damaged[] = {
        {"storyConfig.xml", ""},
        {"storyConfig.xml", kStories.substr(0, 60)},
        {"storyConfig.xml", "<r>" + storyText(std::string(255, 'x'), 0) + "</r>"},
        {"storyConfig.xml", "<r>cut off inside a character \xF2"},
        {"levelConfig.xml", "<r><s><i>0</i></s></r>"},
        {"levelConfig.xml", R"(<r><s id="1"><i/></s></r>)"},
        {"levelConfig.xml", R"(<r><s id="1"><i>3</i></s>)"},
    };
    for (const auto& [name, text] : damaged) {
        SCOPED_TRACE(text);
        data.write(name, text);
        EXPECT_TRUE(reload());
        EXPECT_EQ(data.read(name), package.read(name));
        EXPECT_EQ(data.read(name + ".damaged"), text);
        EXPECT_TRUE(std::filesystem::remove(data / (name + ".damaged")));
    }
}

TEST_F(ProgressFiles, AFileNestedFarDeeperThanItsFormatIsSetAsideWithoutOverrunningASmallStack) {
    std::string deep = "<r>";
    for (int level = 0; level < 5000; ++level)
        deep += "<s id='1'>";
    for (const std::string name : {"storyConfig.xml", "levelConfig.xml"}) {
        SCOPED_TRACE(name);
        data.write(name, deep);
        onSmallStack([&] { EXPECT_TRUE(reload()); });
        EXPECT_EQ(data.read(name), package.read(name));
        EXPECT_EQ(data.read(name + ".damaged"), deep);
        EXPECT_EQ(progress.stories.size(), 2);
    }
}

TEST_F(ProgressFiles, AFileMissingFromThePackageLeavesNoCopy) {
    std::filesystem::remove(package / "storyConfig.xml");
    EXPECT_FALSE(progress.SetStoryInfo());
    EXPECT_TRUE(log.has("Load File Error!"));
    EXPECT_FALSE(data.has("storyConfig.xml"));
}

TEST_F(ProgressFiles, WithoutAPlaceToSaveTheGameGoesOnAndSavesReportFailure) {
    engine::files::setDirectories(package.path(), data / "gone");
    EXPECT_TRUE(reload());
    EXPECT_FALSE(progress.openTheStory());
    EXPECT_FALSE(progress.SaveLevelConfigInfo(3));
}

} // namespace
