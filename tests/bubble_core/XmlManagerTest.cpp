/*
 * Checks how XmlManager and the free readers take in the two progress files, storyConfig.xml and
 * levelConfig.xml, and what is written back. A fixture test starts with two fresh folders, one for
 * the package's files and one for the player's copies. It writes a text into either, loads, wins a
 * level or opens a story, and compares the manager's fields with the file's content. storyId and
 * levelId decide what the next load or save applies to, so they are set before the call. The
 * manager is one shared object that outlives a test, so stories and levelStars are worth checking
 * only after a load.
 */
#include "XmlManager.h"
#include "DeepTexts.h"
#include "FullDisk.h"
#include "LevelFile.h"
#include "LogCapture.h"
#include "PlainUser.h"
#include "SmallStack.h"
#include "TempDirectory.h"
#include "Xml.h"
#include "io/Files.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>

using namespace testing;

namespace {

// The won count is a text so that a test can pass one that is no number. The two spaces in "open
// 1.png" are there on purpose: a reader that folds white space would change the name.
std::string storyText(const std::string& title, int locked, const std::string& won = "0", int levels = 2) {
    return "<story><title>" + title +
           "</title><openPicture>open  1.png</openPicture><lockedPicture>shut.png"
           "</lockedPicture><locked>" +
           std::to_string(locked) + "</locked><won>" + won + "</won><levels>" + std::to_string(levels) +
           "</levels></story>";
}

/// `text` with its first `what` replaced by `with`.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // If `what` does not occur, find gives npos and std::string::replace throws, so a mistyped
    // pattern stops the test instead of leaving the text as it was.
    return text.replace(text.find(what), what.size(), with);
}

const std::string kStories = "<r>" + storyText("one.png", 0) + storyText("two.png", 1) + "</r>";
// Story 2 stands before story 1, so a reader that goes by position instead of by id takes the
// wrong entry.
const std::string kLevels =
    R"(<r><story id="2"><item>0</item></story><story id="1"><item>0</item></story></r>)";

/// Each element under the root of a level file: its name, its id and the texts of its elements, as
/// "story 1x: 3 0".
std::vector<std::string> shapeOf(const std::string& text) {
    // A text that cannot be parsed gives an empty list. A missing id and a missing text both count
    // as empty, so a story 7 with an empty item comes out as "story 7: ", with the space at its
    // end.
    TiXmlDocument document;
    TiXmlElement* root = xml::parse(document, text, kProgressFormat);
    std::vector<std::string> shape;
    for (TiXmlElement* element : root ? xml::children(*root) : std::vector<TiXmlElement*>()) {
        const char* id = element->Attribute(kStoryIdName);
        std::string line = element->ValueStr() + " " + (id ? id : "") + ":";
        for (const TiXmlElement* child : xml::children(*element))
            line += " " + xml::textIn(child).value_or("");
        shape.push_back(line);
    }
    return shape;
}

/// How long docs/SAVES.md says a progress file may be.
constexpr size_t kPageBound = 32 * 1024;

// Gives a test an intact package, an empty data folder and the shared manager pointed at both,
// with story 1 and level 1 chosen. The ids need this reset because the manager keeps whatever an
// earlier test left in it.
class ProgressFiles : public Test {
protected:
    ProgressFiles() {
        package.write("storyConfig.xml", kStories);
        package.write("levelConfig.xml", kLevels);
        engine::files::setDirectories(package.path(), data.path());
        progress.storyId = progress.levelId = 1;
    }

    // Reads the stories first and the levels of the story in storyId second. Where the stories
    // fail, the levels are not read, and levelStars keeps what it held.
    bool reload() { return progress.SetStoryInfo() && progress.SetLevelInfo(); }

    /// Writes both files, opening the second story and winning the first level of the first with 2 stars.
    bool openAndWin() {
        // The opening and the win both go by storyId, so it is turned to 2 for the one and back to
        // 1 for the other. It goes back even if the opening fails, so that a failed test step does
        // not send the win to the wrong story.
        progress.storyId = 2;
        const bool isOpened = progress.openTheStory();
        progress.storyId = 1;
        return isOpened && progress.SaveLevelConfigInfo(2);
    }

    // Declared before the folders, so it is already capturing when the constructor's body writes
    // the files.
    LogCapture log;
    TempDirectory package;
    TempDirectory data;
    XmlManager& progress = *XmlManager::shareXmlManager();
};

TEST_F(ProgressFiles, WinsOnlyEverRaiseStarsAndAFirstOneUnlocksTheNextLevel) {
    // Before the first load the data folder is empty, and a null name counts as a file that does
    // not exist. The load then makes the player's copy, byte for byte that of the package.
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
    // Zero and four stars lie outside 1 to 3, so they are refused and change nothing. Winning
    // level 1 with 1 star after 2 still reports success but keeps the 2. Level 2 is the last of
    // its story, so its win adds no third entry: the list goes from {3, 0} to {3, 1}.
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
    // Saving the stories once more without a win must not lose the won count, nor one of the two
    // spaces in the picture's name.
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
    // A win on level 3 with two levels before it still unwon fills them with zeros and unlocks
    // level 4: {0} becomes {0, 0, 1, 0}, and the won count jumps to 3. The later win on level 1
    // changes its stars alone, since the count never falls. Level 5 is the last, so nothing is
    // added after it.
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

TEST_F(ProgressFiles, AWinWithStarsOnAStorysLastLevelOpensTheNextStory) {
    ASSERT_TRUE(reload());
    struct Win {
        int story, level, stars;
        bool isSecondLocked;
    };
    // Each story has two levels; the last story has none after it.
    const Win wins[] = {{1, 1, 3, true}, {1, 2, 0, true}, {1, 2, 1, false}, {2, 2, 3, false}};
    for (const Win& win : wins) {
        SCOPED_TRACE(Message() << "story " << win.story << " level " << win.level << " with " << win.stars);
        progress.storyId = win.story;
        progress.levelId = win.level;
        EXPECT_EQ(progress.SaveLevelConfigInfo(win.stars), win.stars > 0);
        ASSERT_TRUE(progress.SetStoryInfo());
        EXPECT_EQ(progress.stories.size(), 2);
        EXPECT_EQ(progress.stories[1].locked, win.isSecondLocked);
    }
}

TEST_F(ProgressFiles, WonCountsAreReadWithinTheStoryAndAStoryMissingFromTheLevelsGetsItsEntry) {
    // A count outside 0 to 2 is not moved to the nearest end. With two levels, "99" gives the
    // package's 0 and not 2, while white space in front of a number does no harm, so " 1" is 1.
    for (const auto& [won, cleared] : {std::pair{"-5", 0}, {"99", 0}, {"2", 2}, {" 1", 1}, {"x", 0}}) {
        SCOPED_TRACE(won);
        data.write("storyConfig.xml", "<r>" + storyText("one.png", 0, won) + "</r>");
        ASSERT_TRUE(progress.SetStoryInfo());
        EXPECT_EQ(progress.stories[0].clearedLevels, cleared);
    }
    // The level file knows story 2 alone, so loading story 1's levels fails. The win then has to
    // create the entry for story 1, with level 2 unlocked behind it, and leave story 2's 3 stars
    // where they are.
    data.write("storyConfig.xml", "<r>" + storyText("one.png", 0, "-5") + storyText("two.png", 0) + "</r>");
    data.write("levelConfig.xml", R"(<r><story id="2"><item>3</item></story></r>)");
    ASSERT_TRUE(progress.SetStoryInfo());
    EXPECT_FALSE(progress.SetLevelInfo());
    EXPECT_TRUE(progress.SaveLevelConfigInfo(2) && reload());
    EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
    EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    progress.storyId = 2;
    EXPECT_TRUE(progress.SetLevelInfo());
    EXPECT_EQ(progress.levelStars, (std::vector{3}));
}

TEST_F(ProgressFiles, AFieldThatAStoryHasLostTakesThePackagesAndNoOtherFieldsText) {
    // The second story as the package has it is "two.png", open  1.png, shut.png, locked, 0 of 9 won. Its
    // first story has pictures of its own, which are no picture of the second story's.
    const std::string first =
        "<story><title>mine.png</title><openPicture>mine open.png</openPicture><lockedPicture>"
        "mine shut.png</lockedPicture><locked>0</locked><won>1</won><levels>9</levels></story>";
    package.write("storyConfig.xml",
                  "<r>" + replaced(first, "<won>1", "<won>0") + storyText("two.png", 1, "0", 9) + "</r>");
    // The player's story has 1 of 5 levels won where the package says 0 of 9, so each number tells
    // which file it came from.
    const std::string fields[] = {"<title>two.png</title>",
                                  "<openPicture>open  1.png</openPicture>",
                                  "<lockedPicture>shut.png</lockedPicture>",
                                  "<locked>1</locked>",
                                  "<won>1</won>",
                                  "<levels>5</levels>"};
    struct Loss {
        std::string without;
        // In the order of the fields: the three pictures, the cleared levels, the level count and
        // the lock. The row for a lost "won" expects 0, and the one for lost "levels" expects 9,
        // both the package's; the other fields stay the player's.
        structStory read;
        std::vector<std::string> damaged; ///< Texts that the field cannot hold, which count as its loss.
    };
    // A picture's name is a loss if it is too long or is not the package's name for this very
    // field of this very story: "shut.png" is no title, "mine.png" belongs to the first story, and
    // "Shut.png" differs in case. A won count of 6 is past the story's 5 levels, and a level count
    // of 10 is past the package's 9.
    const Loss losses[] = {
        {"title",
         {"two.png", "open  1.png", "shut.png", 1, 5, true},
         {std::string(255, 't'), "nosuch.png", "two", "two.png.png", "shut.png", "mine.png"}},
        {"openPicture",
         {"two.png", "open  1.png", "shut.png", 1, 5, true},
         {std::string(255, 'o'), "nosuch.png", "open ", "two.png", "mine open.png"}},
        {"lockedPicture",
         {"two.png", "open  1.png", "shut.png", 1, 5, true},
         {std::string(258, 'l'), "nosuch.png", "shut", "Shut.png", "mine shut.png"}},
        {"locked", {"two.png", "open  1.png", "shut.png", 1, 5, true}, {"yes", "\xB0", "0 or 1", "2", "-1"}},
        {"won", {"two.png", "open  1.png", "shut.png", 0, 5, true}, {"1x", "- 1", "-1", "6", "99999"}},
        {"levels",
         {"two.png", "open  1.png", "shut.png", 1, 9, true},
         {"5 levels", "0x5", "0", "-1", "10", "99999"}},
    };
    for (const Loss& loss : losses) {
        // Nothing for a field that is lost, an empty text for one that is emptied.
        std::vector<std::optional<std::string>> harms = {std::nullopt, ""};
        harms.insert(harms.end(), loss.damaged.begin(), loss.damaged.end());
        for (const auto& harm : harms) {
            SCOPED_TRACE(Message() << loss.without
                                   << (harm ? " holding \"" + harm->substr(0, 12) + "\"" : " lost"));
            std::string story = "<story>";
            for (const std::string& field : fields) {
                // The closing '>' belongs to the comparison: without it, losing "locked" would
                // also take out lockedPicture, which begins with the same letters. The harmed
                // field keeps its place among the others.
                if (!field.starts_with("<" + loss.without + ">"))
                    story += field;
                else if (harm)
                    story += "<" + loss.without + ">" + *harm + "</" + loss.without + ">";
            }
            data.write("storyConfig.xml", "<r>" + first + story + "</story></r>");
            const LogCapture lines;
            ASSERT_TRUE(progress.SetStoryInfo());
            // A field that is missing or empty is filled in silently; only a text that is there
            // and cannot be used is reported. In neither case is the whole file set aside, so the
            // first story keeps its won count of 1.
            EXPECT_EQ(lines.has("cannot be read"), harm && !harm->empty());
            EXPECT_FALSE(data.has("storyConfig.xml.damaged"));
            ASSERT_EQ(progress.stories.size(), 2);
            EXPECT_EQ(progress.stories[0].clearedLevels, 1);
            // This refers into progress.stories, which the load further down fills anew, so it
            // must not be used after that.
            const structStory& read = progress.stories[1];
            EXPECT_STREQ(read.titleFrame, loss.read.titleFrame);
            EXPECT_STREQ(read.openFrame, loss.read.openFrame);
            EXPECT_STREQ(read.lockedFrame, loss.read.lockedFrame);
            EXPECT_EQ(read.clearedLevels, loss.read.clearedLevels);
            EXPECT_EQ(read.levelCount, loss.read.levelCount);
            EXPECT_TRUE(read.locked);

            // Opening the story writes the lost field back under its name, and leaves the first story be.
            progress.storyId = 2;
            ASSERT_TRUE(progress.openTheStory() && progress.SetStoryInfo());
            EXPECT_FALSE(progress.stories[1].locked);
            EXPECT_EQ(progress.stories[0].clearedLevels, 1);
            const std::string written = data.read("storyConfig.xml");
            // The second story starts at the last "<story>", so the search in it cannot be
            // satisfied by a field of the first one.
            const std::string second = written.substr(written.rfind("<story>"));
            EXPECT_THAT(second, HasSubstr("<" + loss.without + ">"));
            EXPECT_THAT(written, Not(HasSubstr("<item")));
            if (harm && !harm->empty()) {
                // The unusable text must be replaced, not joined by a second element of the same
                // name.
                EXPECT_THAT(second, Not(HasSubstr("<" + loss.without + ">" + *harm + "<")));
            }
        }
    }

    // Names that only just fit, numbers at the ends of their ranges, and numbers with a sign or white space
    // about them are the player's own.
    const std::string longest = "<r><story><title>" + std::string(254, 't') + "</title><openPicture>" +
                                std::string(254, 'o') + "</openPicture><lockedPicture>" +
                                std::string(257, 'l') + "</lockedPicture>";
    package.write("storyConfig.xml",
                  longest + "<levels>9</levels></story>" + storyText("two.png", 1) + "</r>");
    // The longest names are one character shorter than the ones refused above: 254 for the title
    // and the open picture, 257 for the locked one. " +0\n", "\t9 " and "+9" read as 0, 9 and 9,
    // so a won count equal to the level count is still in range. The second story has no pictures
    // at all, yet its numbers are its own: 1 level, where the package says 2.
    data.write("storyConfig.xml",
               longest + "<locked> +0\n</locked><won>\t9 </won><levels>+9</levels></story><story><locked>1"
                         "</locked><won>0</won><levels>1</levels></story></r>");
    ASSERT_TRUE(progress.SetStoryInfo());
    ASSERT_EQ(progress.stories.size(), 2);
    const structStory& kept = progress.stories[0];
    EXPECT_EQ(kept.titleFrame, std::string(254, 't'));
    EXPECT_EQ(kept.openFrame, std::string(254, 'o'));
    EXPECT_EQ(kept.lockedFrame, std::string(257, 'l'));
    EXPECT_FALSE(kept.locked);
    EXPECT_EQ(kept.clearedLevels, 9);
    EXPECT_EQ(kept.levelCount, 9);
    EXPECT_TRUE(progress.stories[1].locked);
    EXPECT_EQ(progress.stories[1].clearedLevels, 0);
    EXPECT_EQ(progress.stories[1].levelCount, 1);
}

TEST_F(ProgressFiles, AStoryThatAFileLacksIsThePackagesAndCanBeOpened) {
    struct Lack {
        std::string text;
        int firstWon;
    };
    // The first text has no story at all, so both come from the package. The second has story 1
    // with 2 levels won, which must survive both the filling in of story 2 and the save that opens
    // it.
    const Lack lacks[] = {{"<r/>", 0}, {"<r>" + storyText("one.png", 0, "2") + "</r>", 2}};
    for (const Lack& lack : lacks) {
        SCOPED_TRACE(lack.text);
        data.write("storyConfig.xml", lack.text);
        const LogCapture lines;
        ASSERT_TRUE(progress.SetStoryInfo());
        EXPECT_TRUE(lines.has("lacks"));
        EXPECT_FALSE(data.has("storyConfig.xml.damaged"));
        {
            // A second capture tells this read's lines from those of the first.
            const LogCapture readAgain;
            ASSERT_TRUE(progress.SetStoryInfo());
            EXPECT_FALSE(readAgain.has("lacks")) << "told of at every read";
        }
        ASSERT_EQ(progress.stories.size(), 2);
        EXPECT_STREQ(progress.stories[0].titleFrame, "one.png");
        EXPECT_EQ(progress.stories[0].clearedLevels, lack.firstWon);
        EXPECT_STREQ(progress.stories[1].titleFrame, "two.png");
        EXPECT_TRUE(progress.stories[1].locked);

        progress.storyId = 2;
        ASSERT_TRUE(progress.openTheStory() && progress.SetStoryInfo());
        EXPECT_FALSE(progress.stories[1].locked);
        EXPECT_EQ(progress.stories[0].clearedLevels, lack.firstWon);
    }
}

TEST_F(ProgressFiles, ADamagedPackageFileIsNeitherSetAsideNorComplainedOfAgain) {
    package.write("storyConfig.xml", kStories.substr(0, 60));
    // Loading and opening are repeated because each of them may try the broken file again; the
    // counts at the end hold only if a failure is remembered.
    const auto loadOften = [&] {
        for (int load = 0; load < 3; ++load) {
            EXPECT_FALSE(progress.SetStoryInfo());
            EXPECT_FALSE(progress.openTheStory());
        }
    };
    loadOften();
    // Now the player's file is broken as well. It is set aside once, and with no intact package
    // file to copy, neither call can succeed.
    data.write("storyConfig.xml", "the player's, damaged");
    loadOften();

    std::vector<std::string> names;
    // The order in which a directory is listed is not fixed, so the names are compared without
    // regard to it.
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, UnorderedElementsAre("storyConfig.xml", "storyConfig.xml.damaged"));
    EXPECT_EQ(data.read("storyConfig.xml.damaged"), "the player's, damaged");
    const std::string text = log.text();
    // Once for the package's copy, and once for the player's file.
    for (const char* complaint : {"progress file refused", "Load File Error!"}) {
        SCOPED_TRACE(complaint);
        int count = 0;
        // The search goes on one character past the last hit and so counts every occurrence. One
        // for each of the two files makes 2; six rounds that each complained would give more.
        for (size_t at = text.find(complaint); at != std::string::npos; at = text.find(complaint, at + 1))
            ++count;
        EXPECT_EQ(count, 2);
    }
}

TEST_F(ProgressFiles, AWinCountsAlsoAfterOneOfTheFilesHasFallenBehind) {
    ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(2));
    // The story file starts again from the package with no level won, while the level file still
    // has 2 stars for level 1. A win with 1 star cannot raise the stars, yet it must bring the won
    // count back to 1.
    std::filesystem::remove(data / "storyConfig.xml");
    ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(1) && reload());
    EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));

    // Now the level file is the one that starts again, with a single unlocked level. The win on
    // level 2 sets its 3 stars and leaves level 1 at 0, as the lost stars are not made up; the won
    // count goes from 1 to 2.
    std::filesystem::remove(data / "levelConfig.xml");
    progress.levelId = 2;
    ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(3) && reload());
    EXPECT_EQ(progress.stories[0].clearedLevels, 2);
    EXPECT_EQ(progress.levelStars, (std::vector{0, 3}));
}

TEST_F(ProgressFiles, OnlyAStoryThatExistsIsOpened) {
    // The two ids just outside the two stories. Neither may open anything, and the reload fails
    // for them too, as no levels go with such an id.
    for (const int stranger : {0, 3}) {
        progress.storyId = stranger;
        EXPECT_FALSE(progress.openTheStory());
        EXPECT_FALSE(reload());
    }
    // Unlike the plain index, at throws if the list is shorter than two, so a load that left no
    // stories fails the test here.
    EXPECT_TRUE(progress.stories.at(1).locked);

    progress.storyId = 2;
    EXPECT_TRUE(progress.openTheStory() && reload());
    EXPECT_FALSE(progress.stories.at(1).locked);
}

TEST_F(ProgressFiles, AnUnlockForGoodThatCannotBeWrittenIsUndoneAndAWinLeftUnsavedBeforeStaysForLater) {
    ASSERT_TRUE(reload());
    {
        // While the disk is full the two failures are treated differently. The win returns false
        // but stays in the manager, so that it can be saved later; the unlock is taken back, and
        // story 2 reads as locked again.
        const FullDisk full;
        EXPECT_FALSE(progress.SaveLevelConfigInfo(2));
        progress.storyId = 2;
        EXPECT_FALSE(progress.openTheStoryForGood());
        ASSERT_TRUE(progress.SetStoryInfo());
        EXPECT_TRUE(progress.stories[1].locked);
        EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    }
    // With the disk free again, the win that was held back goes out. The file is then read
    // directly with readStories, past the manager's memory, to show that the undone unlock did not
    // go out with it.
    EXPECT_TRUE(XmlManager::savePending());
    auto stories = readStories(data.read("storyConfig.xml")).value();
    EXPECT_EQ(stories[0].clearedLevels, 1);
    EXPECT_TRUE(stories[1].locked);

    EXPECT_TRUE(progress.openTheStoryForGood());
    stories = readStories(data.read("storyConfig.xml")).value();
    EXPECT_FALSE(stories[1].locked);
}

TEST_F(ProgressFiles, ADamagedFileIsSetAsideAndCopiedAfresh) {
    // Among these are a file without content, files cut off early, and one padded to 32769 bytes,
    // a single byte past the bound. The rest break the format: a level of world 1 without a
    // number, a second attribute, or a document type that declares or refers to something. Each is
    // refused as a whole, with nothing taken over from it.
    const std::pair<std::string, std::string> damaged[] = {
        {"storyConfig.xml", ""},
        {"storyConfig.xml", kStories.substr(0, 60)},
        {"storyConfig.xml", "<r>cut off inside a character \xF2"},
        {"levelConfig.xml", R"(<r><story id="1"><item/></story></r>)"},
        {"levelConfig.xml", R"(<r><story id="1"><item>3</item></story>)"},
        {"storyConfig.xml", kStories + std::string(kPageBound + 1 - kStories.size(), ' ')},
        {"levelConfig.xml", R"(<r><story id="1" id2="1"><item>3</item></story></r>)"},
        {"storyConfig.xml", "<!DOCTYPE r SYSTEM 'x'>" + replaced(kStories, "<won>0", "<won>&e;0")},
        {"storyConfig.xml",
         "<!DOCTYPE r [%p;<!ENTITY e 'v'>]>" + replaced(kStories, "one.png", "one&e;.png")},
        {"storyConfig.xml", "<!DOCTYPE r [<!ATTLIST won v CDATA '\xFF\xFF'>]>" + kStories},
        {"levelConfig.xml", "<!DOCTYPE r [<!ELEMENT r ANY>]>" + kLevels},
        {"storyConfig.xml", "<!DOCTYPE r [%x; <!ATTLIST s x CDATA \"y\">]>" + kStories},
        {"levelConfig.xml", "<!DOCTYPE r [<!NOTATION n SYSTEM 'n'>]>" + kLevels},
    };
    for (const auto& [name, text] : damaged) {
        SCOPED_TRACE(text);
        data.write(name, text);
        EXPECT_TRUE(reload());
        EXPECT_EQ(data.read(name), package.read(name));
        // The player's bytes must be kept exactly as they were. Removing the file afterwards
        // clears the way for the next row, and the result of remove proves that it was there.
        EXPECT_EQ(data.read(name + ".damaged"), text);
        EXPECT_TRUE(std::filesystem::remove(data / (name + ".damaged")));
    }

    // The log gives the size of a file past its bound, which the read does not reach.
    const LogCapture lines;
    data.write("storyConfig.xml", kStories);
    // Lengthens the file to 10 * 1024 * 1024 = 10485760 bytes.
    std::filesystem::resize_file(data / "storyConfig.xml", 10 << 20);
    EXPECT_TRUE(reload());
    EXPECT_TRUE(
        lines.has("storyConfig.xml is 10485760 bytes, longer than the 32768 that a progress file may be"))
        << lines.text();
    EXPECT_EQ(data.read("storyConfig.xml"), package.read("storyConfig.xml"));
}

TEST_F(ProgressFiles, ASaveKeepsWhatTheGameDoesNotKnowUnlessItWouldTakeTheFilePastItsBound) {
    // Texts of the player's that the game does not know of: quotes, line breaks and '>' are written as they
    // are. Bytes that are no UTF-8 read as three bytes each, and elements laid out on lines of their own
    // take more room, which would take the file past its bound: then the largest of what the game does not
    // know of is left out, and where what it knows still does not fit, that alone is written.
    const std::string kMended = "\xEF\xBF\xBD";
    // The unit is made by a function of its position, so that a row can either repeat one text or
    // number its elements.
    const auto repeated = [](int count, const std::function<std::string(int)>& unit) {
        std::string text;
        for (int at = 0; at < count; ++at)
            text += unit(at);
        return text;
    };
    const std::string lines = repeated(6000, [](int) { return "a\n"; });
    struct Stranger {
        std::string file, text;
        std::string kept, gone; ///< What the saved file holds and lacks.
    };
    // The quotes must go out as they are: 6000 of them written as "&quot;" would be 36000 bytes,
    // past the 32768. The 11000 bytes that are no UTF-8 grow to 33000. The 1700 numbered stories
    // come in as 29511 bytes and pass the bound only through the line break and indent that each
    // gets. Texts that begin with "</story>" close world 1 while it is empty and open it again at
    // their end, so the win has to create its levels.
    const Stranger strangers[] = {
        {"storyConfig.xml", "a \"b\" > c", "<note>a \"b\" > c</note>", ""},
        {"storyConfig.xml", "a ]> b ]]&gt; c", "<note>a ]> b ]]&gt; c</note>", ""},
        {"storyConfig.xml", std::string(6000, '"'), std::string(6000, '"'), ""},
        {"storyConfig.xml", "x" + std::string(6000, '\n'), "x" + std::string(6000, '\n'), ""},
        {"storyConfig.xml", std::string(8000, '>'), std::string(8000, '>'), ""},
        {"storyConfig.xml", std::string(11000, '\xFF') + "</note><other>small</other><note>",
         "<other>small</other>", kMended},
        {"levelConfig.xml", lines, lines, ""},
        {"levelConfig.xml", std::string(11000, '\xFF') + "<item a='small'>0</item>", "a=\"small\"", kMended},
        {"levelConfig.xml",
         "</story><story id=\"3\"><item>0" + std::string(11000, '\xFF') + "</item></story><story id=\"1\">",
         "<item>0</item>", kMended},
        {"levelConfig.xml",
         "</story><story id=\"6\">" + repeated(2000, [](int) { return "<item>0</item>"; }) +
             "</story><story id=\"1\">",
         "", ""},
        {"levelConfig.xml",
         "</story>" +
             repeated(1700, [](int id) { return "<story id=\"" + std::to_string(id + 7) + "\"/>"; }) +
             "<story id=\"1\">",
         "", ""},
    };
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.file + " holding " + stranger.text.substr(0, 10));
        // The second story is open, and the first holds the stranger's text.
        const std::string stories = replaced(kStories, "<locked>1", "<locked>0");
        data.write("storyConfig.xml",
                   stranger.file == "storyConfig.xml"
                       ? replaced(stories, "</levels>", "</levels><note>" + stranger.text + "</note>")
                       : stories);
        data.write("levelConfig.xml",
                   stranger.file == "levelConfig.xml"
                       ? replaced(kLevels, R"(<story id="1">)", R"(<story id="1">)" + stranger.text)
                       : kLevels);
        ASSERT_TRUE(reload() && progress.SaveLevelConfigInfo(2));

        for (const std::string name : {"storyConfig.xml", "levelConfig.xml"})
            EXPECT_LE(data.read(name).size(), kPageBound) << name;
        const std::string written = data.read(stranger.file);
        // An empty text is found at position 0 of anything, so a row with nothing to keep passes
        // by itself. The line on `gone` needs its own test for empty, as there the same find would
        // fail the row.
        EXPECT_TRUE(written.find(stranger.kept) != std::string::npos)
            << "lost: " << stranger.kept.substr(0, 20);
        EXPECT_TRUE(stranger.gone.empty() || written.find(stranger.gone) == std::string::npos);
        ASSERT_TRUE(reload());
        EXPECT_FALSE(data.has(stranger.file + ".damaged"));
        EXPECT_FALSE(progress.stories[1].locked);
        EXPECT_EQ(progress.stories[0].clearedLevels, 1);
        EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
    }
}

TEST_F(ProgressFiles, ASaveLeavesOutOnlyAsMuchAsTheBoundNeedsTheLargestFirst) {
    // Bytes that are no UTF-8 read as three bytes each: kept, they would take the file past its bound.
    const std::string large = std::string(11000, '\xFF');
    const std::string small = "<note>small</note>";
    const std::string second = storyText("two.png", 1);
    const std::string levelsOfTwo = R"(<story id="2"><item>0</item></story>)";
    std::string levels;
    // Fills a world with kMostLevels levels, so that the oversized item behind them in the last
    // row is one more than a world may have.
    for (int level = 0; level < kMostLevels; ++level)
        levels += "<item>0</item>";
    // The large part appears as an unknown element, a second title, loose text under the root, a
    // second entry for world 1 and a level past the most. In every row the word "small" sits
    // somewhere that the game does not read either, so dropping everything unknown would lose it
    // too.
    const std::pair<std::string, std::string> files[] = {
        {"storyConfig.xml", "<r>" +
                                replaced(storyText("one.png", 0), "</levels>",
                                         "</levels>" + small + "<note>" + large + "</note>") +
                                second + "</r>"},
        {"storyConfig.xml", "<r>" +
                                replaced(storyText("one.png", 0), "</levels>",
                                         "</levels>" + small + "<title>" + large + "</title>") +
                                second + "</r>"},
        {"storyConfig.xml", "<r>small" + storyText("one.png", 0) + second + large + "</r>"},
        {"levelConfig.xml", "<r>" + levelsOfTwo + R"(<story id="1"><item>0</item>)" + small + "</story>" +
                                R"(<story id="1"><item>0)" + large + "</item></story></r>"},
        {"levelConfig.xml", "<r>" + levelsOfTwo + R"(<story id="1">)" + small + levels + "<item>0" + large +
                                "</item></story></r>"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name + " " + text.substr(0, 160));
        // Both files are first put back to good ones, and then the one under test is written over.
        // In another order the row's text would be lost.
        data.write("storyConfig.xml", kStories);
        data.write("levelConfig.xml", kLevels);
        data.write(name, text);
        ASSERT_TRUE(reload());
        const std::vector<int> before = progress.levelStars;
        progress.storyId = 2;
        ASSERT_TRUE(progress.openTheStory());
        progress.storyId = 1;
        ASSERT_TRUE(progress.SaveLevelConfigInfo(2));

        const std::string written = data.read(name);
        EXPECT_LE(written.size(), kPageBound);
        EXPECT_THAT(written, HasSubstr("small"));
        EXPECT_THAT(written, Not(HasSubstr("\xEF\xBF\xBD")));
        ASSERT_TRUE(reload());
        EXPECT_FALSE(data.has(name + ".damaged"));
        EXPECT_FALSE(progress.stories[1].locked);
        EXPECT_EQ(progress.stories[0].clearedLevels, 1);
        // A win on level 1 adds the second level where only one was there, and adds none where the
        // list was already full.
        ASSERT_EQ(progress.levelStars.size(), std::max<size_t>(before.size(), 2));
        EXPECT_EQ(progress.levelStars[0], 2);
    }
}

TEST_F(ProgressFiles, ASaveLeavesOutTheFewestPartsThatBringTheFileWithinItsBound) {
    // A part takes in the printed file its tags, its line and its escapes: an empty element under the root
    // takes seven bytes where it was read in four, and "&amp;" takes five for the one character it reads as.
    std::string worlds;
    for (int id = 1; id <= 6; ++id)
        worlds += "<story id=\"" + std::to_string(id) + "\"><item>0</item></story>";
    const auto many = [](int count, const std::string& unit) {
        std::string text;
        for (int at = 0; at < count; ++at)
            text += unit;
        return text;
    };
    // A line break, two spaces of indent and the four characters of the element: 1 + 2 + 4 = 7.
    const size_t kEmptyRoom = std::string("\n  <u/>").size();
    // Saves a win with the text placed behind the six worlds and returns the file as written. It
    // also checks that the file keeps within the bound and that the win can be read back, whatever
    // was left out.
    const auto saved = [&](const std::string& text) {
        data.write("levelConfig.xml", "<levels>" + worlds + text + "</levels>");
        EXPECT_TRUE(reload() && progress.SaveLevelConfigInfo(2));
        const std::string written = data.read("levelConfig.xml");
        EXPECT_LE(written.size(), kPageBound);
        EXPECT_TRUE(reload());
        EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
        return written;
    };
    const auto countOf = [](const std::string& text, const std::string& part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    };

    // Whole, these would print past the bound: as few are left out as bring it within.
    const std::string empties = saved(many(5000, "<u/>"));
    EXPECT_GT(empties.size() + kEmptyRoom, kPageBound) << "one more could have been kept";
    EXPECT_LT(countOf(empties, "<u/>"), 5000);

    // The escaped text is the largest part, and leaving it out alone brings the file within its bound.
    const std::string big = "<big>" + std::string(2500, 'b') + "</big>";
    // Printed, the escapes take 15000 bytes, the big text about 2500 and the empty elements 21000.
    // Dropping the big text alone would leave some 36000, still too many, whereas dropping the
    // escapes alone leaves under 24000. A save that went by the length in memory would put the
    // escapes at 3000 and misjudge the room that leaving them out gives.
    const std::string escapes = saved("<a>" + many(3000, "&amp;") + "</a>" + big + many(3000, "<u/>"));
    EXPECT_THAT(escapes, Not(HasSubstr("&amp;")));
    EXPECT_THAT(escapes, HasSubstr(big));
    EXPECT_EQ(countOf(escapes, "<u/>"), 3000);
}

TEST_F(ProgressFiles, AtTheBoundTheLargePartIsLeftOutWhereverItLiesAndTheSmallOneKept) {
    // Bytes that are no UTF-8 read as three bytes each: kept, the large part would take the file past its
    // bound. The save then writes what it writes of the file without that part, and no less.
    const std::string large(11000, '\xFF');
    const std::string first = storyText("one.png", 0);
    const std::string second = storyText("two.png", 1);
    const std::string levelsOfOne = R"(<story id="1"><item>0</item></story>)";
    struct Place {
        std::string file, text; ///< The large part goes in at the '@'.
        std::string part;       ///< Its text goes in at the '#'.
    };
    // The rows put the large part among the stories, inside a title, inside a level, between
    // worlds and inside a world, each time next to a small part of the same kind. Position or kind
    // therefore cannot decide which of the two goes; size has to.
    const Place places[] = {
        {"storyConfig.xml", "<r><!--small-->" + first + "@" + second + "</r>", "<!--#-->"},
        {"storyConfig.xml", "<r>" + replaced(first, "one.png", "one.png<!--small-->@") + second + "</r>",
         "<!--#-->"},
        {"storyConfig.xml", "<r>" + first + "<old><title>small</title></old>@" + second + "</r>",
         "<old><title>#</title></old>"},
        {"levelConfig.xml", R"(<r><story id="2"><item>0<!--small-->@</item></story>)" + levelsOfOne + "</r>",
         "<!--#-->"},
        {"levelConfig.xml", R"(<r><story id="9"><item>small</item></story>@)" + levelsOfOne + "</r>",
         R"(<story id="9"><item>#</item></story>)"},
        {"levelConfig.xml",
         R"(<r><story id="2"><item>0</item><won>small</won>@</story>)" + levelsOfOne + "</r>",
         "<won>#</won>"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.text);
        // Starts from good files each time, so that the two calls below differ in nothing but the
        // part put in.
        const auto saved = [&](const std::string& part) {
            data.write("storyConfig.xml", kStories);
            data.write("levelConfig.xml", kLevels);
            data.write(place.file, replaced(place.text, "@", part));
            EXPECT_TRUE(reload() && openAndWin());
            return data.read(place.file);
        };
        const std::string written = saved(replaced(place.part, "#", large));
        EXPECT_LE(written.size(), kPageBound);
        EXPECT_THAT(written, HasSubstr("small"));
        // The file has to come out as if the large part had never been there, down to the last
        // byte: no empty element or stray line may be left in its place.
        EXPECT_EQ(written, saved(""));
    }
}

TEST_F(ProgressFiles, ProcessingInstructionsAndWhiteSpaceAreKeptAsRead) {
    const std::string first = storyText("one.png", 0);
    const std::string second = storyText("two.png", 1);
    const std::string levelsOfTwo = R"(<story id="2"><item>0</item></story>)";
    // White space alone inside an element is easily dropped by a parser, or lost when a file is
    // laid out again, and an instruction without content is easily given a space. Each part is
    // therefore looked for exactly as written.
    const std::pair<std::string, std::string> kept[] = {
        {"storyConfig.xml", "<?note a b?>"},
        {"storyConfig.xml", "<note> \n\t</note>"},
        {"levelConfig.xml", "<?note?>"},
        {"levelConfig.xml", "<note> </note>"},
    };
    for (const auto& [name, part] : kept) {
        // Under the root, and in a world.
        for (const bool isInWorld : {false, true}) {
            // The game reads the root and a world differently, so the same part is tried in both.
            // In a world of the level file it comes before the first level, which must still be
            // found as level 1.
            SCOPED_TRACE(name + " holding " + part + (isInWorld ? " in a world" : ""));
            data.write("storyConfig.xml", kStories);
            data.write("levelConfig.xml", kLevels);
            if (name == "storyConfig.xml") {
                data.write(name, isInWorld ? "<r>" + replaced(first, "</levels>", "</levels>" + part) +
                                                 second + "</r>"
                                           : "<r>" + part + first + second + "</r>");
            } else {
                data.write(name, isInWorld ? "<r>" + levelsOfTwo + R"(<story id="1">)" + part +
                                                 "<item>0</item></story></r>"
                                           : "<r>" + part + levelsOfTwo +
                                                 R"(<story id="1"><item>0</item></story></r>)");
            }
            ASSERT_TRUE(reload() && openAndWin());
            EXPECT_THAT(data.read(name), HasSubstr(part));
            ASSERT_TRUE(reload());
            EXPECT_FALSE(progress.stories[1].locked);
            EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
        }
    }
}

TEST_F(ProgressFiles, WhereTheFieldsAloneWouldPassTheBoundEachNumberIsSavedInItsOwnField) {
    // A number padded with spaces reads as itself. Laid out, the file would pass its bound, and nothing that
    // the game does not know is left to leave out.
    package.write("storyConfig.xml",
                  "<r>" + storyText("one.png", 0, "0", 5) + storyText("two.png", 1, "0", 5) + "</r>");
    const std::string compact =
        "<r>" + storyText("one.png", 0, "1 ", 3) + storyText("two.png", 1, "0", 4) + "</r>";
    data.write("storyConfig.xml",
               replaced(compact, "1 ", "1" + std::string(kPageBound - compact.size() + 1, ' ')));
    ASSERT_EQ(data.read("storyConfig.xml").size(), kPageBound);
    progress.storyId = 2;
    ASSERT_TRUE(progress.openTheStory() && progress.SetStoryInfo());
    EXPECT_LE(data.read("storyConfig.xml").size(), kPageBound);
    ASSERT_EQ(progress.stories.size(), 2);
    const structStory& first = progress.stories[0];
    EXPECT_STREQ(first.titleFrame, "one.png");
    EXPECT_STREQ(first.openFrame, "open  1.png");
    EXPECT_STREQ(first.lockedFrame, "shut.png");
    EXPECT_FALSE(first.locked);
    EXPECT_EQ(first.clearedLevels, 1);
    EXPECT_EQ(first.levelCount, 3);
    EXPECT_FALSE(progress.stories[1].locked);
    EXPECT_EQ(progress.stories[1].levelCount, 4);
    EXPECT_FALSE(log.has("cannot be read"));
}

TEST_F(ProgressFiles, OnlyTheGamesOwnNamesAreEntriesAndTheRestIsReadPastAndKept) {
    const std::string first = storyText("one.png", 0);
    const std::string second = storyText("two.png", 1);
    const std::string levelsOfTwo = R"(<story id="2"><item>0</item></story>)";
    const std::string levelsOfOne = R"(<story id="1"><item>0</item></story>)";
    struct Stranger {
        std::string file, text;
        std::string kept; ///< What of it the saves keep.
    };
    // Covers unknown elements, loose text and comments, both between the entries and inside them,
    // as well as stories without a usable id. If one of them were counted as an entry, the entries
    // behind it would move: story 2 would no longer be "two.png", or a level would get the wrong
    // stars.
    const Stranger strangers[] = {
        {"storyConfig.xml", "<r><meta/>" + first + second + "</r>", "<meta/>"},
        {"storyConfig.xml", "<r>" + first + "<meta>between</meta>" + second + "</r>", "<meta>between</meta>"},
        {"storyConfig.xml", "<r>a note" + first + second + "</r>", "a note"},
        {"storyConfig.xml", "<r><!-- worlds -->" + first + "<!-- between -->" + second + "</r>",
         "<!-- between -->"},
        {"levelConfig.xml", "<r><note/>" + levelsOfTwo + levelsOfOne + "</r>", "<note/>"},
        {"levelConfig.xml", "<r>" + levelsOfTwo + R"(<story id="1"><item>0</item><note/></story></r>)",
         "<note/>"},
        {"levelConfig.xml", "<r>" + levelsOfTwo + R"(<story id="1"><item>0</item><won>3</won></story></r>)",
         "<won>3</won>"},
        {"levelConfig.xml", "<r><story><item>3</item></story>" + levelsOfTwo + levelsOfOne + "</r>",
         "<item>3</item>"},
        {"levelConfig.xml", "<r>a note" + levelsOfTwo + levelsOfOne + "</r>", "a note"},
        {"levelConfig.xml",
         "<r><!-- worlds -->" + levelsOfTwo + R"(<story id="1"><item><!-- none yet -->0</item></story></r>)",
         "<!-- worlds -->"},
        // A world whose id is 0 or no number is no world.
        {"levelConfig.xml", R"(<r><story id="0"><item>3</item></story>)" + levelsOfTwo + levelsOfOne + "</r>",
         R"(<story id="0">)"},
        {"levelConfig.xml",
         "<r>" + levelsOfTwo + R"(<story id="x"><item>3</item></story>)" + levelsOfOne + "</r>",
         R"(<story id="x">)"},
    };
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.text);
        data.write("storyConfig.xml", kStories);
        data.write("levelConfig.xml", kLevels);
        data.write(stranger.file, stranger.text);
        // A copy set aside in an earlier row would make the check on the damaged file fail here.
        std::filesystem::remove(data / (stranger.file + ".damaged"));
        // Twice: as it was found, and as the game has saved it with a win and a world opened.
        for (const bool isSaved : {false, true}) {
            // The first pass ends with story 2 chosen, so the second has to turn back to story 1
            // before it loads.
            progress.storyId = 1;
            ASSERT_TRUE(reload());
            ASSERT_EQ(progress.stories.size(), 2);
            EXPECT_STREQ(progress.stories[1].titleFrame, "two.png");
            EXPECT_EQ(progress.stories[1].locked, !isSaved);
            EXPECT_EQ(progress.stories[0].clearedLevels, isSaved ? 1 : 0);
            EXPECT_EQ(progress.levelStars, (isSaved ? std::vector{2, 0} : std::vector{0}));
            const auto byStory = readLevelStars(data.read("levelConfig.xml"));
            ASSERT_TRUE(byStory);
            // Reads the file without the manager and names the worlds exactly: a story with no id,
            // with id 0 or with id "x" must not turn up as a key, and world 2 still has its single
            // level.
            EXPECT_THAT(*byStory, ElementsAre(Pair(1, _), Pair(2, ElementsAre(0))));
            EXPECT_THAT(data.read(stranger.file), HasSubstr(stranger.kept));
            EXPECT_FALSE(data.has(stranger.file + ".damaged"));
            // The win and the opening come at the end of the first pass, so that the second pass
            // reads a file which the game has printed itself.
            if (!isSaved) {
                ASSERT_TRUE(progress.SaveLevelConfigInfo(2));
                progress.storyId = 2;
                ASSERT_TRUE(progress.openTheStory());
            }
        }
    }
}

TEST_F(ProgressFiles, AWorldIsItsFirstStoryWhoseIdIsItsWholeNumberAndAWinChangesThatAlone) {
    const std::string levelsOfOne = R"(<story id="1"><item>0</item></story>)";
    struct Case {
        std::string before;             ///< What comes before world 2 in the level file.
        std::vector<int> read;          ///< World 1's stars as read.
        std::vector<std::string> shape; ///< The file after a win of level 1 with 2 stars.
    };
    // Of two stories with id 1 the first is the world, and the win goes there alone. Elements of
    // another name do not count even if their id is 1, and their content comes back as it was.
    std::vector<Case> cases = {
        {levelsOfOne + levelsOfOne + R"(<story id="1x"><item>0</item></story>)",
         {0},
         {"story 1: 2 0", "story 1: 0", "story 1x: 0"}},
        {R"(<meta id="1"/>)" + levelsOfOne, {0}, {"meta 1:", "story 1: 2 0"}},
        {R"(<note id="1"><item>3</item></note>)" + levelsOfOne, {0}, {"note 1: 3", "story 1: 2 0"}},
        // Levels that are no world's, or a later story's of a world, need no stars.
        {R"(<story id="7"><item/></story>)" + levelsOfOne, {0}, {"story 7: ", "story 1: 2 0"}},
        {levelsOfOne + R"(<story id="1"><item/></story>)", {0}, {"story 1: 2 0", "story 1: "}},
        // A comment in a level is read past.
        {R"(<story id="1"><item><!--x-->3</item></story>)", {3}, {"story 1: 3 0"}},
    };
    // Ids that are no whole number are no world; white space around one and a sign are the number's.
    for (const std::string id : {"1x", "1.5", "0x1", "1 1", "", " "}) {
        cases.push_back({"<story id=\"" + id + "\"><item>3</item></story>" + levelsOfOne,
                         {0},
                         {"story " + id + ": 3", "story 1: 2 0"}});
    }
    for (const std::string id : {" 1", "1 ", "  1  ", "+1", "01"}) {
        // These ids all read as 1, so the story with 3 stars becomes the world and the plain one
        // behind it is a later duplicate. A win with 2 stars leaves the 3 and adds level 2, giving
        // "3 0", and the id is written back as the player's file spelled it.
        cases.push_back({"<story id=\"" + id + "\"><item>3</item></story>" + levelsOfOne,
                         {3},
                         {"story " + id + ": 3 0", "story 1: 0"}});
    }
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.before);
        const std::string text = "<r>" + entry.before + R"(<story id="2"><item>0</item></story></r>)";
        data.write("storyConfig.xml", kStories);
        data.write("levelConfig.xml", text);
        std::filesystem::remove(data / "levelConfig.xml.damaged");
        // World 2 stands last in the text and must come out unchanged, which is why its line is
        // added to the expected shape of each case.
        ASSERT_TRUE(reload());
        EXPECT_EQ(progress.levelStars, entry.read);
        ASSERT_TRUE(progress.SaveLevelConfigInfo(2));
        std::vector<std::string> shape = entry.shape;
        shape.push_back("story 2: 0");
        EXPECT_EQ(shapeOf(data.read("levelConfig.xml")), shape);
        ASSERT_TRUE(reload());
        EXPECT_FALSE(data.has("levelConfig.xml.damaged"));
        // The stars after the win are the better of what was read and the 2 just won: 3 stays 3,
        // and 0 becomes 2.
        EXPECT_EQ(progress.levelStars, (std::vector{std::max(entry.read[0], 2), 0}));
        EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    }
}

TEST_F(ProgressFiles, ADamagedFileInAFolderThatCannotBeWrittenIsReadOnceAndThePackagesStandsInForIt) {
    for (const std::string name : {"storyConfig.xml", "levelConfig.xml"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(reload());
        data.write(name, "the player's, damaged");
        // Without write permission on the folder, no file in it can be renamed, created or
        // removed, so the damaged one can neither be set aside nor replaced. The permission is
        // taken away before the PlainUser scope begins and given back after it has ended.
        std::filesystem::permissions(data.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        {
            const PlainUser plain;
            const LogCapture lines;
            for (int screen = 0; screen < 3; ++screen) {
                ASSERT_TRUE(reload());
                EXPECT_EQ(progress.stories.size(), 2);
                EXPECT_TRUE(progress.stories[1].locked);
            }
            const std::string text = lines.text();
            // The first and the last place of the word are the same if it occurs once, and also if
            // it does not occur, so this limits the reports to one over three loads.
            EXPECT_EQ(text.find("refused"), text.rfind("refused")) << "read again and again";

            // A win is kept until the folder can be written again.
            progress.levelId = 1;
            // The save reports failure, yet the next load still shows the win, so it comes from
            // memory and not from the file, which is checked to be untouched.
            EXPECT_FALSE(progress.SaveLevelConfigInfo(2));
            ASSERT_TRUE(reload());
            EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
            EXPECT_EQ(progress.stories[0].clearedLevels, 1);
            EXPECT_EQ(data.read(name), "the player's, damaged");
        }
        std::filesystem::permissions(data.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        // Once the folder can be written, the win goes out and takes the place of the damaged
        // text. The following reload shows that it can be read back.
        EXPECT_TRUE(XmlManager::savePending());
        ASSERT_TRUE(reload());
        EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
        EXPECT_EQ(progress.stories[0].clearedLevels, 1);
        EXPECT_NE(data.read(name), "the player's, damaged");
    }
}

TEST_F(ProgressFiles, AFileThatCannotBeReadIsNeverWrittenOverAndThePackagesStandsInForIt) {
    for (const std::string name : {"storyConfig.xml", "levelConfig.xml"}) {
        SCOPED_TRACE(name);
        const std::string theirs = name == "storyConfig.xml" ? kStories : kLevels;
        data.write(name, theirs);
        // Here the file itself cannot be read, while its folder can still be written. A rename or
        // a replacement would therefore succeed, and it is up to the manager not to do either.
        std::filesystem::permissions(data / name, std::filesystem::perms::none);
        {
            const PlainUser plain;
            const LogCapture lines;
            for (int screen = 0; screen < 3; ++screen) {
                ASSERT_TRUE(reload());
                EXPECT_EQ(progress.stories.size(), 2);
            }
            const std::string text = lines.text();
            // The first check makes sure that the report is there at all, since the second would
            // also hold if it were missing.
            EXPECT_NE(text.find("cannot be read"), std::string::npos);
            EXPECT_EQ(text.find("cannot be read"), text.rfind("cannot be read")) << "told of again and again";

            // A win lasts while the game runs, and is not saved over what the file holds.
            progress.levelId = 1;
            // The result is not looked at; what counts is that the win shows in the next load and
            // that savePending does not write it. The player's file may hold more than the
            // package's copy that stands in for it.
            progress.SaveLevelConfigInfo(2);
            EXPECT_FALSE(XmlManager::savePending());
            ASSERT_TRUE(reload());
            EXPECT_EQ(progress.levelStars, (std::vector{2, 0}));
            EXPECT_EQ(progress.stories[0].clearedLevels, 1);
        }
        // The permissions have to come back first, or the comparison with the player's text could
        // not read the file.
        std::filesystem::permissions(data / name, std::filesystem::perms::owner_all);
        EXPECT_EQ(data.read(name), theirs);
        EXPECT_FALSE(data.has(name + ".damaged"));
    }
}

TEST_F(ProgressFiles, WhatTheGameCouldHaveWrittenIsReadAndNoStoryPastThePackagesIsShown) {
    // The first text has exactly the 32768 bytes allowed. The second has a document type that
    // names an outside file and holds only a comment, which declares nothing. In the third,
    // character references stand for plain letters: "&#x6F;" is o and "&#101;" is e, so the title
    // is "one.png", and "&#x31;" is a won count of 1.
    const std::string texts[] = {
        kStories + std::string(kPageBound - kStories.size(), ' '),
        "<!DOCTYPE r SYSTEM 'r.dtd' [<!-- a note -->]>" + kStories,
        "<!DOCTYPE r>" +
            replaced(replaced(kStories, "one.png", "&#x6F;n&#101;.png"), "<won>0", "<won>&#x31;"),
    };
    for (const std::string& text : texts) {
        data.write("storyConfig.xml", text);
        ASSERT_TRUE(progress.SetStoryInfo());
        EXPECT_EQ(data.read("storyConfig.xml"), text);
        EXPECT_FALSE(data.has("storyConfig.xml.damaged"));
        EXPECT_EQ(progress.stories.size(), 2);
    }
    EXPECT_EQ(progress.stories[0].clearedLevels, 1);
    EXPECT_FALSE(log.has("cannot be read"));

    // Stories that the package lacks have no pictures and no levels: they are left out, and the next save
    // leaves them out too.
    std::string many = "<r>" + storyText("one.png", 0, "2") + storyText("two.png", 1);
    // The margin of 20 leaves room for one more eight-byte story and the closing tag, so the file
    // stays just within its bound and is not refused for its length.
    while (many.size() + 20 < kProgressFormat.bytes)
        many += "<story/>";
    data.write("storyConfig.xml", many + "</r>");
    ASSERT_TRUE(progress.SetStoryInfo());
    EXPECT_EQ(progress.stories.size(), 2);
    EXPECT_EQ(progress.stories[0].clearedLevels, 2);
    EXPECT_TRUE(log.has("stories that the package lacks; they are left out"));
    progress.storyId = 2;
    ASSERT_TRUE(progress.openTheStory() && progress.SetStoryInfo());
    EXPECT_FALSE(progress.stories[1].locked);
    EXPECT_THAT(data.read("storyConfig.xml"), Not(HasSubstr("<story />")));
    // Counting what the file now holds does not depend on how an empty element is printed, as the
    // search for its text does.
    EXPECT_EQ(readStories(data.read("storyConfig.xml"))->size(), 2);
}

TEST_F(ProgressFiles, AFileNestedFarDeeperThanItsFormatIsSetAsideWithoutOverrunningASmallStack) {
    std::string deep = "<r>";
    // Each step opens one more story and closes none. At 14 bytes a step this gives 2340 levels of
    // nesting in 32763 bytes, so the text is within the bound and is refused for its depth, not
    // its length.
    while (deep.size() < kProgressFormat.bytes - 10)
        deep += "<story id='1'>";
    auto texts = disguisedNestings(kProgressFormat.bytes);
    texts.push_back(deep);
    // One element too deep is enough: root, story and item are three, and the element inside the
    // item is the fourth.
    texts.push_back("<r><story id='1'><item>0<x/></item></story></r>");
    for (const std::string name : {"storyConfig.xml", "levelConfig.xml"}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(name + " " + text.substr(0, 40));
            data.write(name, text);
            // A reader that calls itself for each nested element would use up the small stack on
            // such a text. The load therefore has to refuse it while reading, before anything
            // walks down the tree.
            onSmallStack([&] { EXPECT_TRUE(reload()); });
            EXPECT_EQ(data.read(name), package.read(name));
            EXPECT_EQ(data.read(name + ".damaged"), text);
            EXPECT_EQ(progress.stories.size(), 2);
            std::filesystem::remove(data / (name + ".damaged"));
        }
    }
}

TEST_F(ProgressFiles, WithoutThePackagesStoryFileEveryNameWithRoomForItIsAPicture) {
    // With no package file there is no list of pictures to compare a name with, so length is the
    // only limit left. 250 letters and ".png" make 254 characters, which fit; 251 make 255, which
    // leave the title empty and are reported.
    std::filesystem::remove(package / "storyConfig.xml");
    const std::pair<std::string, std::string> titles[] = {
        {"Forest_Title.png", "Forest_Title.png"},
        {std::string(250, 'F') + ".png", std::string(250, 'F') + ".png"},
        {std::string(251, 'F') + ".png", ""},
    };
    for (const auto& [title, read] : titles) {
        SCOPED_TRACE(title.size());
        data.write("storyConfig.xml", "<r>" + storyText(title, 0) + "</r>");
        const LogCapture lines;
        ASSERT_TRUE(progress.SetStoryInfo());
        ASSERT_EQ(progress.stories.size(), 1);
        EXPECT_EQ(progress.stories[0].titleFrame, read);
        EXPECT_STREQ(progress.stories[0].openFrame, "open  1.png");
        EXPECT_STREQ(progress.stories[0].lockedFrame, "shut.png");
        EXPECT_EQ(lines.has("cannot be read"), read.empty());
    }
}

TEST_F(ProgressFiles, AFileMissingFromThePackageLeavesNoCopy) {
    // With neither a package file nor a player's copy the load fails, and it must not leave an
    // empty file behind that a later start would take for the player's.
    std::filesystem::remove(package / "storyConfig.xml");
    EXPECT_FALSE(progress.SetStoryInfo());
    EXPECT_TRUE(log.has("Load File Error!"));
    EXPECT_FALSE(data.has("storyConfig.xml"));
}

TEST_F(ProgressFiles, WithoutAPlaceToSaveTheGameGoesOnAndSavesReportFailure) {
    // The folder "gone" is never created, so no copy can be made or saved there. Loading falls
    // back on the package's files and succeeds, while both kinds of save return false.
    engine::files::setDirectories(package.path(), data / "gone");
    EXPECT_TRUE(reload());
    EXPECT_FALSE(progress.openTheStory());
    EXPECT_FALSE(progress.SaveLevelConfigInfo(3));
}

TEST(ProgressFileReading, ALevelsStarsAreAllItsTextsJoinedWithTheirWhiteSpace) {
    // Comments part a text without joining what lies on either side of them; white space alone is a text,
    // which begins with no number.
    const std::pair<std::string, int> levels[] = {
        {"1<!--a--> <!--b-->2", 1}, {"1 2", 1}, {"1<!--a-->2", 3}, {"2<?note?>", 2}, {" ", 0}, {"&#32;", 0},
        {"\n<!--a-->\n", 0},
    };
    for (const auto& [text, stars] : levels) {
        SCOPED_TRACE(text);
        EXPECT_THAT(readLevelStars(R"(<r><story id="1"><item>)" + text + "</item></story></r>"),
                    Optional(ElementsAre(Pair(1, ElementsAre(stars)))));
    }
}

TEST(ProgressFileRefusals, EachNamesTheCheckThatFailed) {
    // Both readers get each text, so these checks lie in what they share and not in what either
    // makes of a story. A reason may be only the beginning of the line. Places count from 1: in
    // "<r>\n<story>" the second line has 7 characters, and the missing end is reported at column
    // 8.
    const std::pair<std::string, std::string> refusals[] = {
        {kStories + std::string(kPageBound, ' '), "it is longer than 32768 bytes"},
        {"<r><story id='1'><item>0<x/></item></story></r>", "an element lies 4 deep, past the 3"},
        {"<r><story a='1' b='2'/></r>", "an element has 2 attributes, past the 1"},
        {"<!DOCTYPE r [<!ENTITY e 'v'>]><r/>", "its document type declares an entity"},
        {"<!DOCTYPE r [<!ATTLIST r v CDATA 'w'>]><r/>", "its document type declares an attribute list"},
        {"<!DOCTYPE r [<!ELEMENT r ANY>]><r/>", "its document type declares an element"},
        {"<!DOCTYPE r [<!NOTATION n SYSTEM 'n'>]><r/>", "its document type declares a notation"},
        {"<!DOCTYPE r SYSTEM 'r.dtd'><r>&e;</r>", "it refers to the entity e,"},
        {"<!DOCTYPE r [%x;]><r/>", "its document type refers to the parameter entity %x;"},
        {"<r>\n<story>", "it is not well-formed XML: no element found at line 2, column 8"},
        {"<r></story>", "it is not well-formed XML: mismatched tag at line 1, column 6"},
        // A byte that is no UTF-8 in a processing instruction's target, and a character that a public
        // identifier may not hold.
        {"<r><?t\xFF?></r>", "it is not well-formed XML: not well-formed (invalid token) at line 1"},
        {"<!DOCTYPE r PUBLIC 'a{b' 'r.dtd'><r/>",
         "it is not well-formed XML: illegal character(s) in public id"},
    };
    for (const auto& [text, reason] : refusals) {
        SCOPED_TRACE(text.substr(0, 40));
        // A capture for each row keeps a reason from being found among the lines of an earlier
        // one.
        const LogCapture lines;
        EXPECT_FALSE(readStories(text));
        EXPECT_FALSE(readLevelStars(text));
        EXPECT_TRUE(lines.has("progress file refused: " + reason)) << lines.text();
    }
    // A level copy names its fault too.
    const LogCapture lines;
    // The text breaks off before the closing Level tag, so the parser runs out of input, and the
    // same wording has to appear for a level as for a progress file.
    EXPECT_FALSE(readLevel("<Level><MinCol>0</MinCol>"));
    EXPECT_TRUE(lines.has("error: it is not well-formed XML: no element found")) << lines.text();
}

} // namespace
