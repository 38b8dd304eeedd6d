/*
 * Runs the engine's file, defaults, XML and sound code against real directories, a full disk, and
 * damaged or unreadable files, and checks what is returned, logged and left on disk. Tests mostly
 * write into Stage's data directory. A temporary UserDefaults() stands for the next start of the
 * game, since it reads the file that an earlier object wrote. FullDisk, PlainUser and LogCapture
 * act while they are in scope, so the braces around them decide which steps they affect.
 */
#include "BytesRead.h"
#include "FullDisk.h"
#include "LogCapture.h"
#include "Options.h"
#include "PlainUser.h"
#include "Stage.h"
#include "audio/AudioDevice.h"
#include "audio/mixer/Mixer.h"
#include "io/Property.h"
#include "io/SaxParser.h"
#include "io/UserDefaults.h"

#include <climits>
#include <filesystem>
#include <span>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using FileTest = Stage;

/// The names in the directory, sorted.
std::vector<std::string> namesIn(const TempDirectory& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
        names.push_back(entry.path().filename());
    // A directory is listed in no fixed order, so the names are sorted for checks that compare
    // them in sequence.
    std::ranges::sort(names);
    return names;
}

TEST_F(FileTest, AFailedWriteLeavesTheOldFileAndNoLitter) {
    const LogCapture log;
    ASSERT_TRUE(files::write(data / "save", "old"));
    bool written = true;
    {
        const FullDisk disk;
        written = files::write(data / "save", std::string(100, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(data.read("save"), "old");
    EXPECT_THAT(namesIn(data), ElementsAre("save"));
    EXPECT_TRUE(log.has("cannot write"));
}

/// The number of the next draft that this process makes, as a probe's draft shows it: whatever number the
/// drafts have reached, litter is then laid where the next ones are made.
unsigned nextDraftNumber(const TempDirectory& directory) {
    // The watch must stand before the probe is written, as the draft is gone again when write
    // returns. Without blocking, a read that finds no event gives -1 instead of hanging; the loop
    // is then skipped and the failure at the end is reported.
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    inotify_add_watch(watch, directory.path().c_str(), IN_CREATE);
    files::write(directory / "probe", "");
    alignas(inotify_event) char events[4096];
    const ssize_t size = read(watch, events, sizeof events);
    close(watch);
    std::filesystem::remove(directory / "probe");
    const std::string draftStart = formatted("probe.new-%d-", getpid());
    for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (const std::string_view name = event->name; name.starts_with(draftStart))
            return std::stoul(std::string(name.substr(draftStart.size()))) + 1;
        // Events vary in length: len counts the name with its padding, so the next event starts
        // that far past the fixed part.
        at += sizeof(inotify_event) + event->len;
    }
    ADD_FAILURE() << "the probe made no draft";
    return 1;
}

TEST_F(FileTest, WhatLiesWhereDraftsAreMadeIsNeverOpened) {
    const TempDirectory elsewhere;
    elsewhere.write("victim", "victim");
    std::filesystem::create_directory(data / "save.new");
    const unsigned next = nextDraftNumber(data);
    // Lays links on the next 20 numbers, so that the write meets them at once. If next is 8, they
    // take 8 to 27. A draft opened through one of them would change victim, which the check on its
    // content shows.
    for (unsigned number = next; number < next + 20; ++number)
        std::filesystem::create_symlink(elsewhere / "victim",
                                        data / formatted("save.new-%d-%u", getpid(), number));

    const LogCapture log;
    EXPECT_TRUE(files::write(data / "save", "new"));
    EXPECT_EQ(data.read("save"), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(data / "save"));
    EXPECT_EQ(elsewhere.read("victim"), "victim");
    EXPECT_EQ(log.text(), "");
}

TEST_F(FileTest, ACommitClearsTheDraftsOfEndedProcessesAndNothingElse) {
    const pid_t ended = fork();
    // _exit ends the child at once, without running the exit handlers and buffered output that it
    // shares with the test's process.
    if (ended == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its process number and would look alive
    // to a check of that number.
    waitpid(ended, nullptr, 0);
    const TempDirectory elsewhere;
    elsewhere.write("victim", "victim");
    const auto draftOf = [](const std::string& name, pid_t owner, const std::string& number = "1") {
        return formatted("%s.new-%d-%s", name.c_str(), owner, number.c_str());
    };
    data.write(draftOf("save", ended), "half a sa");
    data.write(draftOf("save", ended, formatted("%u", UINT_MAX)), "half a sa");
    // Clearing this draft must remove the link itself and leave the file that it points to.
    std::filesystem::create_symlink(elsewhere / "victim", data / draftOf("save", ended, "2"));

    // Names that only resemble a removable draft: the owner still runs, the file is another, or
    // the numbers are spelled as "%d-%u" with a count from 1 would not spell them. Signs, leading
    // zeros and zero itself are such cases, as are 2147483648, one past the largest int, and
    // 4294967296, one past UINT_MAX. "save" is listed because the commit replaces its content and
    // keeps its name.
    std::vector<std::string> kept = {
        "save",
        draftOf("save", getppid()),
        draftOf("other", ended),
        draftOf("save", ended, "3.bak"),
        draftOf("save", ended, "notes.txt"),
        draftOf("save", ended, ""),
        formatted("save.new-%d.bak", ended),
        formatted("save.new-%d", ended),
        formatted("save.new-+%d-1", ended),
        formatted("save.new-0%d-1", ended),
        "save.new-0-1",
        "save.new-2147483648-1",
        draftOf("save", ended, "0"),
        draftOf("save", ended, "01"),
        draftOf("save", ended, "00"),
        draftOf("save", ended, formatted("%lu", UINT_MAX + 1UL)),
        draftOf("save", ended, "12345678901234567890"),
    };
    for (const std::string& name : kept)
        data.write(name, "the player's");
    // A directory under a draft's name stays too. It joins the list only after the loop above,
    // which would otherwise try to write a file there.
    std::filesystem::create_directory(data / draftOf("save", ended, "4"));
    kept.push_back(draftOf("save", ended, "4"));

    ASSERT_TRUE(files::write(data / "save", "new"));
    EXPECT_THAT(namesIn(data), testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(elsewhere.read("victim"), "victim");
}

TEST_F(FileTest, DefaultsLastAndTheLatestDamagedFileIsKept) {
    data.write("defaults.txt.damaged", "earlier");
    data.write("defaults.txt", "num many");
    EXPECT_EQ(UserDefaults::shared().integer("num", 5), 5);
    UserDefaults::shared().setInteger("num", -7);
    EXPECT_EQ(UserDefaults().integer("num", 0), -7);
    // The file set aside takes the place of the earlier one, so the directory holds two files and
    // not three.
    EXPECT_EQ(data.read("defaults.txt.damaged"), "num many");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.path())), 2);
}

TEST_F(FileTest, ADefaultsFileLongerThanTheGameWritesIsDamaged) {
    UserDefaults::shared().setInteger("num", INT_MIN);
    EXPECT_EQ(UserDefaults().integer("num", 0), INT_MIN);
    // "num", the spaces and "1" with its line end take 3 + (bytes - 5) + 2 = bytes. The bound is
    // 16, exactly what "num -2147483648" and its line end need, so padded(16) is read and
    // padded(17) is refused.
    const auto padded = [](size_t bytes) { return "num" + std::string(bytes - 5, ' ') + "1\n"; };
    data.write("defaults.txt", padded(16));
    EXPECT_EQ(UserDefaults().integer("num", 0), 1);

    for (const std::string& damaged :
         {padded(17), "num 1\n" + std::string(11, '\n'), std::string(100'000, 'k') + " 1\n"}) {
        data.write("defaults.txt", damaged);
        UserDefaults defaults;
        EXPECT_EQ(defaults.integer("num", 5), 5);
        EXPECT_EQ(data.read("defaults.txt.damaged"), damaged);
        defaults.setInteger("num", 7);
        EXPECT_EQ(data.read("defaults.txt"), "num 7\n");
    }
}

TEST_F(FileTest, ADefaultsFileFarPastItsBoundIsReadNoFurtherThanItsBound) {
    const LogCapture log;
    data.write("defaults.txt", "num 1\n");
    std::filesystem::resize_file(data / "defaults.txt", 100 << 20);
    const long long before = bytesRead();
    ASSERT_GE(before, 0);
    EXPECT_EQ(UserDefaults().integer("num", 5), 5);
    // The damaged file has already been set aside within this span, so copying its 100 MB by
    // reading it would also go past the 64 KB allowed here.
    EXPECT_LT(bytesRead() - before, 64 << 10);
    EXPECT_TRUE(log.has("defaults.txt is damaged: it is 104857600 bytes, past its bound of 16"));
    EXPECT_TRUE(data.has("defaults.txt.damaged"));
}

TEST_F(FileTest, ADamagedDefaultsFileNamesItsFault) {
    // Lines are counted with the empty ones. Both numbers out of range keep within 16 bytes, so
    // the range is what refuses them and not the length. A last line without its end is refused
    // because "num 5" could be what is left of "num 57".
    const std::pair<std::string, const char*> faults[] = {
        {"num\n", "line 1 holds a key and no number"},
        {"a 1\nnum", "line 2 holds a key and no number"},
        {"a 1\nnum 5x\n", "line 2 holds something other than a number after its key"},
        {"num 2147483648\n", "the number on line 1, 2147483648, lies outside -2147483648 to 2147483647"},
        {"num -2147483649\n", "the number on line 1, -2147483649, lies outside -2147483648 to 2147483647"},
        {"\n\nnum 5", "line 3 has no line end, so its number may have lost digits"},
        {"a 1\nnum 5 6\n", "line 2 holds more than a key and a number"},
        {"num 1\n" + std::string(11, '\n'), "it is 17 bytes, past its bound of 16"},
    };
    for (const auto& [text, fault] : faults) {
        const LogCapture log;
        data.write("defaults.txt", text);
        EXPECT_EQ(UserDefaults().integer("num", 5), 5);
        EXPECT_THAT(log.text(), testing::StartsWith((data / "defaults.txt is damaged: ") + fault + "\n"))
            << text;
    }
}

/// Whatever a file held that the game read, what it writes over it its next start reads whole, with the value
/// that it wrote. Keys that another writer left stay as long as the file keeps within its bound.
TEST_F(FileTest, WhatTheGameWritesOverAnyDefaultsFileItsNextStartReads) {
    // These are odd but readable: none may be logged as damaged. The string that starts with a
    // zero byte is given its length, 4, since it would otherwise end at that byte.
    const std::string hostile[] = {
        "a 1\nb 2\nc 3\n", "\xEF\xBB\xBFnum 77\n", std::string("\0 1\n", 4), "a\xFF\x01 -1\n",
        "n\\%s%n 1\n",     "\n\n  num  +5\n\n",    "num 1\nnum 2\nk 3\n",    "abcdefghijk 1\n",
    };
    const std::string benign[] = {"", "num 300\n", "num -2147483648\n"};
    // The arrays differ in length and so in type; spans give the loop one type for both.
    for (const auto& inputs : {std::span<const std::string>(hostile), std::span<const std::string>(benign)}) {
        for (const std::string& text : inputs) {
            for (const int value : {INT_MIN, 300}) {
                const LogCapture log;
                data.write("defaults.txt", text);
                UserDefaults().setInteger("num", value);
                const std::string written = data.read("defaults.txt");
                EXPECT_LE(written.size(), 16) << text;
                EXPECT_EQ(UserDefaults().integer("num", 0), value) << text;
                EXPECT_FALSE(log.has("damaged")) << text << " gave " << written;
                EXPECT_FALSE(data.has("defaults.txt.damaged"));
            }
        }
    }
    // What fits beside the game's own line stays.
    data.write("defaults.txt", "a 1\nb 2\nc 3\n");
    UserDefaults().setInteger("num", 300);
    EXPECT_EQ(data.read("defaults.txt"), "num 300\na 1\nb 2\n");
}

TEST_F(FileTest, ADefaultThatFoundTheDiskFullIsWrittenByTheNextTry) {
    const std::pair<const char*, void (*)(UserDefaults&)> retries[] = {
        {"the same value again", [](UserDefaults& defaults) { defaults.setInteger("num", 5); }},
        {"a save point", [](UserDefaults& defaults) { defaults.savePending(); }},
    };
    for (const auto& [name, retry] : retries) {
        SCOPED_TRACE(name);
        // Each way of trying again gets a directory of its own; in a shared one, the file from the
        // first would already be there when the second checks that none is.
        const TempDirectory directory;
        files::setDirectories(package.path(), directory.path());
        UserDefaults defaults;
        {
            const FullDisk disk;
            defaults.setInteger("num", 5);
        }
        ASSERT_FALSE(directory.has("defaults.txt"));
        // The object already holds 5 in memory, so setting 5 again must write because the file
        // lacks it, and not be skipped because the value is equal.
        retry(defaults);
        EXPECT_EQ(directory.read("defaults.txt"), "num 5\n");
    }
}

TEST_F(FileTest, AnUnreadableDefaultsFileIsKeptAndTheValuesLastInMemory) {
    data.write("defaults.txt", "num 3\n");
    std::filesystem::permissions(data / "defaults.txt", std::filesystem::perms::none);
    const LogCapture log;
    {
        // Root can read a file whatever its mode, so the permissions above only take effect for a
        // plain user.
        const PlainUser plain;
        UserDefaults defaults;
        EXPECT_EQ(defaults.integer("num", 5), 5);
        defaults.setInteger("num", 7);
        defaults.setInteger("num", 7);
        defaults.setInteger("coins", 1);
        defaults.savePending();
        EXPECT_EQ(defaults.integer("num", 0), 7);
    }
    EXPECT_EQ(data.read("defaults.txt"), "num 3\n");
    EXPECT_THAT(namesIn(data), ElementsAre("defaults.txt"));
    // The pattern must match the whole log and allows one line end, so the load, the three sets
    // and the save together may complain only once.
    EXPECT_THAT(log.text(),
                testing::MatchesRegex("[^\n]*defaults.txt cannot be read; it is kept as it is\n"));
}

TEST_F(FileTest, PropertyListsThatAreBrokenOrBottomlessAreRefused) {
    std::string deep = "<true/>";
    for (int level = 0; level < 100; ++level)
        deep = "<array>" + deep + "</array>";
    for (const std::string& text :
         {std::string(), std::string("<plist><dict><key>a</key>"), "<plist>" + deep + "</plist>"})
        EXPECT_FALSE(Property::parse(text));
}

TEST_F(FileTest, AReadWithABoundStopsOneBytePastIt) {
    // Larger than one block of the reading, so that the bound must cut a block short.
    const std::string content(100'000, 'x');
    data.write("long", content);
    // The extra byte lets a caller tell a file that is too long from one that just fits: a bound
    // of 0 gives 1 byte, 40,000 gives 40,001, and 100,000 gives the 100,000 there are.
    for (const size_t most : {size_t(0), size_t(99'999), size_t(100'000), size_t(40'000)})
        EXPECT_EQ(files::read(data / "long", most), content.substr(0, most + 1)) << most;
    EXPECT_EQ(files::read(data / "long"), content);
}

TEST_F(FileTest, TheXmlReaderStopsAtItsBoundsAndAtAnEntityOfItsOwn) {
    // Writes what it is told as one string: a name for a start, a slash for an end, brackets for
    // an attribute and quotes around each piece of text. Text split into several calls would
    // therefore show as several quoted pieces.
    struct Heard : SaxDelegate {
        std::string story;
        void startElement(std::string_view name) override { story += name; }
        void endElement(std::string_view) override { story += '/'; }
        void attribute(std::string_view name, std::string_view value) override {
            story += "[" + std::string(name) + "=" + std::string(value) + "]";
        }
        void textHandler(std::string_view text) override { story += "'" + std::string(text) + "'"; }
    };
    // heard holds what was told before any refusal. Depth counts the root, so a deepest of 2 stops
    // at c. Attributes count per element: three in all pass a bound of 2, while two on one element
    // fail a bound of 1 before its name is told. The text 1234 makes a document of 11 bytes, one
    // past its bound, and nothing of it is told. The x before an undeclared entity is not told
    // either.
    const struct {
        std::string text;
        XmlBounds bounds;
        bool isRead;
        std::string heard;
    } cases[] = {
        {"<a x='1' y=\"&lt;\"><b>t&amp;<![CDATA[<c>]]></b></a>",
         {.deepest = 2},
         true,
         "a[x=1][y=<]b't&<c>'//"},
        {"<a><b><c/></b></a>", {.deepest = 2}, false, "ab"},
        {"<a><b/><b/></a>", {.deepest = 1}, false, "a"},
        {"<a x='1'><b y='2'/><b y='3' z='4'/></a>", {.attributes = 1}, false, "a[x=1]b[y=2]/"},
        {"<a x='1'><b y='2' z='3'/></a>", {.attributes = 2}, true, "a[x=1]b[y=2][z=3]//"},
        {"<a>1234</a>", {.bytes = 10}, false, ""},
        {"<a>123</a>", {.bytes = 10}, true, "a'123'/"},
        {"<!DOCTYPE a [<!ENTITY e 'ee'>]><a>&e;</a>", {}, false, ""},
        {"<!DOCTYPE a SYSTEM 'a.dtd'><a>x&e;</a>", {}, false, "a"},
        {"<!DOCTYPE a [%p;<!ENTITY e 'v'>]><a>x&e;</a>", {}, false, ""},
        {"<!DOCTYPE a [%p; <!ATTLIST a v CDATA 'copied'>]><a/>", {}, false, ""},
        {"<?xml version='1.0' standalone='yes'?><!DOCTYPE a [%p;]><a/>", {}, false, ""},
        {"<!DOCTYPE a [<!ATTLIST a v CDATA 'copied'>]><a/>", {}, false, ""},
        {"<!DOCTYPE a [<!ELEMENT a EMPTY>]><a/>", {}, false, ""},
        {"<!DOCTYPE a [<!NOTATION n SYSTEM 'n'>]><a/>", {}, false, ""},
        {"<!DOCTYPE a SYSTEM 'a.dtd' [<?note?><!-- declares nothing -->]><a/>", {}, true, "a/"},
        {"<!DOCTYPE a SYSTEM 'a.dtd'><a/>", {}, true, "a/"}, // as property lists begin
        {"<!DOCTYPE a><a>&quot;&#65;</a>", {}, true, "a'\"A'/"},
    };
    for (const auto& [text, bounds, isRead, heard] : cases) {
        Heard delegate;
        EXPECT_EQ(parseXml(text, delegate, bounds), isRead) << text;
        EXPECT_EQ(delegate.story, heard) << text;
    }
}

TEST_F(FileTest, MusicAndEffectsReachTheSoundDevice) {
    files::setDirectories(defaultResources(), data.path());
    // SDL's disk driver writes the samples to a file instead of playing them. SDL reads both
    // variables when it opens the sound, so they are set before openMixer.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    const std::function<bool(AudioDevice&)> plays[] = {
        [](AudioDevice& device) { return device.playMusic("music/Music_Back.mp3", true); },
        [](AudioDevice& device) { return device.playMusic("music/Game_Back.ogg", true); },
        [](AudioDevice& device) { return device.playEffect("Sound/buy.ogg"); },
    };
    for (const auto& play : plays) {
        // A new file for each play, so that sound left by an earlier one cannot pass for this
        // one's.
        const TempDirectory speaker;
        setenv("SDL_DISKAUDIOFILE", (speaker / "sound").c_str(), 1);
        const auto mixer = openMixer();
        ASSERT_TRUE(mixer && play(*mixer));
        EXPECT_FALSE(mixer->playEffect("storyConfig.xml"));

        const auto sounded = [&] {
            // Silence is written as zero bytes, so any other byte is sound. A file that is still
            // empty counts as silent.
            return speaker.read("sound").find_first_not_of('\0') != std::string::npos;
        };
        // Sound arrives on its own time, so this looks again every 10 milliseconds, for about 20
        // seconds at most.
        for (int tries = 0; tries < 2000 && !sounded(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(sounded());
    }
}
