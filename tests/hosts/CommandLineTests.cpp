/*
 * Runs the built programs as processes of their own and judges them by exit code, output and the
 * files they leave. Commands for playtest go in as lines of input, and its answers come back as
 * one JSON object a line. Temporary data directories keep the runs apart from each other.
 */
#include "Processes.h"
#include "TempDirectory.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <set>
#include <unistd.h>

using testing::HasSubstr;

namespace fs = std::filesystem;

// Each case names the options, a part of the complaint they must cause and, where it matters, the
// user to run as. Both programs have to answer alike.
TEST(CommandLine, WhatIsWrongGetsOneLineAndAFailingExit) {
    const TempDirectory data;
    data.write("file", "");
    // Three kinds of bad path: a link that leads through a plain file, a link to itself, and a
    // folder without write permission.
    fs::create_directory_symlink(data / "file/below", data / "into-a-file");
    fs::create_directory_symlink(data / "loop", data / "loop");
    fs::create_directory(data / "locked");
    fs::permissions(data / "locked",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The plain user has to pass through the temporary directory to reach "locked" at all. Without
    // this the case could fail for another reason than the one it tests.
    fs::permissions(data.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    // The superuser may write anywhere, so a folder that may not be written is tried by a plain user.
    const std::string plainUser =
        geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups " : "";
    // The line break at the end makes sure that nothing follows the reason.
    const auto cannotWrite = [&](const std::string& directory, const std::string& reason) {
        return "cannot write to the data directory " + data / directory + ": " + reason + "\n";
    };
    const std::string fileInTheWay = "the file " + data / "file" + " stands where a folder must be";
    const struct {
        std::string options;
        std::string complaint;
        std::string user = {};
    } cases[] = {
        {"--fly", "--fly"},
        {"--game chess", "chess"},
        {"--scene Nowhere", "no screen Nowhere"},
        {"--game race --scene RoomLayer", "no screen RoomLayer"},
        {"--story 1 --level 21", "--level"},
        {"--game race --level 2", "race game has no"},
        {"--scene MainScene --story 2", "race game has no"},
        {"--catalogue-host a/b?c", "not a host"},
        {"--catalogue-host localhost:0", "not a host"},
        {"--catalogue-host :80", "not a host"},
        {"--size 540", "540x960"},
        {"--resources " + data / "none", "no resources"},
        {"--data-dir " + data / "file", cannotWrite("file", fileInTheWay)},
        {"--data-dir " + data / "file/below", cannotWrite("file/below", fileInTheWay)},
        {"--data-dir " + data / "into-a-file", cannotWrite("into-a-file", fileInTheWay)},
        {"--data-dir " + data / "loop/below",
         cannotWrite("loop/below", "its path runs round a loop of links")},
        {"--data-dir " + data / "locked", cannotWrite("locked", "this user may not write there"), plainUser},
        {"--data-dir " + data / "locked/below", cannotWrite("locked/below", "this user may not write there"),
         plainUser},
    };
    for (const char* program : {"playtest", "fenwisp"}) {
        for (const auto& [options, complaint, user] : cases) {
            // With XDG_DATA_HOME set, a program that falls back on the user's data folder still
            // stays within the temporary directory.
            const auto result =
                runProcess("XDG_DATA_HOME=" + data.path() + " " + user + builtFile(program) + " " + options);
            const bool aboutADirectory =
                options.starts_with("--data-dir") || options.starts_with("--resources");
            // Exit code 2 is for options that make no sense, 1 for folders that cannot be used.
            EXPECT_EQ(result.exitCode, aboutADirectory ? 1 : 2) << options;
            EXPECT_THAT(result.errors, HasSubstr(complaint));
            EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
        }
    }
}

TEST(CommandLine, TheDataDirectoryIsMadeWhereALinkNamesOneNotYetMade) {
    const TempDirectory data;
    // The links are an absolute one, one relative to the folder it lies in, and one that leads to
    // another link. "relative/saves" thus ends at real/more/saves, "chain" at real/saves.
    fs::create_directory_symlink(data / "real/saves", data / "link");
    fs::create_directory_symlink("real/more", data / "relative");
    fs::create_directory_symlink("link", data / "chain");
    const std::pair<std::string, std::string> directories[] = {
        {"plain/saves", "plain/saves"},
        {"link", "real/saves"},
        {"relative/saves", "real/more/saves"},
        {"chain", "real/saves"},
    };
    for (const auto& [given, made] : directories) {
        // Each run must meet links that lead nowhere, so what the last run made is taken away
        // first.
        fs::remove_all(data / "real");
        const auto result = runProcess(
            builtFile("playtest") + " --scene MainMenuScene --data-dir " + data / given, "run 60\n");
        EXPECT_EQ(result.exitCode, 0) << given << ": " << result.errors;
        EXPECT_TRUE(data.has(made + "/good_rms")) << given;
    }
}

TEST(CommandLine, TheStartLeavesNothingInTheDataDirectoryButTheGamesOwnFiles) {
    const struct {
        std::string options;
        // Both ways to run share this signature. A call through the pointer gets no default
        // arguments, so the input is always passed.
        ProcessResult (*run)(const std::string&, const std::string&);
        std::set<std::string> files;
    } starts[] = {
        {"", runProcess, {"UserData.db"}}, // Its player store removes its journal as it starts.
        // Killed at its first removal, a start that made a file to see that it may write would leave it.
        {"--scene MainScene", runKilledAtFirstRemoval, {"good_rms"}},
    };
    for (const auto& [options, run, files] : starts) {
        const TempDirectory data;
        run(builtFile("playtest") + " " + options + " --data-dir " + data.path(), "run 60\n");
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(data.path()))
            found.insert(entry.path().filename());
        // The sets must be equal: a file too many fails the test just as a missing one does.
        EXPECT_EQ(found, files) << options;
    }
}

TEST(CommandLine, TheGameSaysSoWhenThereIsNoDisplay) {
    const TempDirectory data;
    // SDL_VIDEODRIVER goes too, since it could pick a driver that needs no display. If the game
    // started after all, timeout would end it with 124 instead of 1.
    const auto result = runProcess("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 " +
                                   builtFile("fenwisp") + " --data-dir " + data.path());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr("no display"));
}

TEST(Playtest, AnswersEveryLineAndSurvivesNonsense) {
    const TempDirectory data;
    // Starting in the root folder shows that playtest finds its resources wherever it is called
    // from.
    const auto result = runProcess("cd / && " + builtFile("playtest") + " --data-dir " + data.path(),
                                   "run 100\nrun\ntap 1\nrun -1\n\xFF\nback now\nshot /nowhere/a.png\nshot " +
                                       data / "a b.png" + "\ndump\n");
    std::istringstream lines(result.output);
    std::string verdicts;
    nlohmann::json last;
    // Every answer must parse as JSON, even the one to the byte \xFF, which is not valid UTF-8.
    // The last one, from the dump, is kept for the checks below.
    for (std::string line; std::getline(lines, line);)
        verdicts += (last = nlohmann::json::parse(line)).contains("error") ? '-' : '+';

    EXPECT_EQ(result.exitCode, 0);
    // "run 100" succeeds, six lines are refused, then the second shot and the dump succeed. The
    // shot's path contains a space, so it has to be taken up to the end of the line.
    EXPECT_EQ(verdicts, "+------++");
    EXPECT_TRUE(data.has("a b.png"));
    EXPECT_EQ(last["scene"], "LogoLayer");
    // The refused "run" and "run -1" must not have moved the game on.
    EXPECT_EQ(last["frame"], 100);
    EXPECT_EQ(last["nodes"][0]["picture"], "logo_0010.png");
    EXPECT_EQ(last["nodes"][0]["y"], 580);
}

TEST(Playtest, TheEndOfInputClosesTheWindowWhichSaves) {
    const TempDirectory data;
    runProcess(builtFile("playtest") + " --scene MainMenuScene --data-dir " + data.path(), "run 60\n");
    EXPECT_TRUE(data.has("good_rms")) << "the race game keeps its record when it goes to the background";
}

TEST(Playtest, TheSeedAloneDecidesARunAndDrawingChangesNothing) {
    // The first entry carries its story and level along, as the string is pasted straight after
    // --scene.
    for (const std::string screen : {"GameLayer --story 2 --level 15", "MainScene"}) {
        const auto play = [&](int seed, bool draws) {
            // A fresh directory for each run, or the saves of one would influence the next.
            const TempDirectory data;
            std::string commands;
            // Eight rounds of 120 frames, each with a tap, leave time for chance and drawing to
            // make a difference.
            for (int shot = 0; shot < 8; ++shot)
                commands += "run 120\ntap 300 700\n" + (draws ? "shot " + data / "a.png" + "\n" : "");
            return playInNewProcess("--scene " + screen + " --data-dir " + data.path() + " --seed " +
                                        std::to_string(seed),
                                    commands + "dump");
        };
        const auto first = play(5, false);
        EXPECT_EQ(first, play(5, true)) << screen;
        EXPECT_NE(first, play(6, false)) << screen;
    }
}

TEST(Playtest, TheSeedAlsoFixesTheDate) {
    // POSIX zones count the other way round: UTC-12 is twelve hours ahead of UTC and UTC+12 twelve
    // behind. The two are 24 hours apart, so a date taken from the real clock would differ between
    // the records.
    const auto recordIn = [](const std::string& zone) {
        const TempDirectory data;
        runProcess("TZ=" + zone + " " + builtFile("playtest") +
                       " --scene MainMenuScene --seed 1 --data-dir " + data.path(),
                   "run 60\ntap 55 144\nrun 60\ntap 54 236\n"); // The music switch saves the record.
        return data.read("good_rms");
    };
    const std::string east = recordIn("UTC-12");
    // Two runs that saved nothing would compare equal, so an empty record is ruled out first.
    EXPECT_NE(east, "");
    EXPECT_EQ(east, recordIn("UTC+12")) << "these two zones never have the same date";
}
