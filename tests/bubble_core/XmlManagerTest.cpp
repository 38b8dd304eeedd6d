#include "XmlManager.h"
#include "LogCapture.h"
#include "TempDirectory.h"
#include "io/Files.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace testing;

namespace {

std::string storyText(const std::string& title, int locked) {
    return "<s><t>" + title + "</t><o>open  1.png</o><l>shut.png</l><k>" + std::to_string(locked) +
           "</k><w>0</w><n>2</n></s>";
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
    const Win wins[] = {{1, 0, false, {0}, 0},   {1, 4, false, {0}, 0},   {2, 3, true, {0}, 0},
                        {1, 2, true, {2, 0}, 1}, {1, 1, true, {2, 0}, 1}, {1, 3, true, {3, 0}, 1},
                        {2, 1, true, {3, 1}, 2}};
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
        {"storyConfig.xml", "<r><s><t>one.png</t></s></r>"},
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
