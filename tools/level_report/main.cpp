// Lets the bot play the bubble game's levels many times, and prints how hard each one is.

#include "BubbleBot.h"
#include "LevelFile.h"
#include "core/Log.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <span>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kLevelsPerWorld = 20;

// One game. The parent fills in story, level and seed, and a child process writes the result. It
// lives in shared memory, so it must hold plain values: a pointer to a child's heap would mean
// nothing to the parent.
struct Attempt {
    int story = 0;
    int level = 0;
    unsigned seed = 0;
    BubbleBot::Result result = {};
};

/// A copy that child processes can write to, for the rest of the program.
std::span<Attempt> shared(const std::vector<Attempt>& attempts) {
    // MAP_SHARED keeps the pages common after a fork; with a private mapping the results would
    // stay in the children. A length of zero makes mmap fail, so the plan must not be empty.
    void* memory = mmap(nullptr, std::span(attempts).size_bytes(), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    auto* first = static_cast<Attempt*>(memory);
    return {first, std::uninitialized_copy(attempts.begin(), attempts.end(), first)};
}

// Plays every attempt whose index is job plus a multiple of jobs: job 1 of 4 takes 1, 5, 9 and so
// on. The shares never overlap, so the processes need no lock. Options and style are copies
// because each attempt changes them.
void playShare(std::span<Attempt> attempts, size_t job, size_t jobs, Options options,
               BubbleBot::Style style) {
    setLogSink([](const std::string&) {});
    // The process id gives each job a data directory of its own, so that parallel games do not mix
    // their saves.
    options.dataDirectory = fs::temp_directory_path() / formatted("fenwisp-levels-%d", getpid());
    for (size_t index = job; index < attempts.size(); index += jobs) {
        Attempt& attempt = attempts[index];
        options.start.story = attempt.story;
        options.start.level = attempt.level;
        style.seed = attempt.seed;
        attempt.result = BubbleBot::playAlone(options, style);
    }
    fs::remove_all(options.dataDirectory);
}

/// The game keeps its state in globals, so each job is a process.
void playAll(std::span<Attempt> attempts, size_t jobs, const Options& options,
             const BubbleBot::Style& style) {
    for (size_t job = 0; job < jobs; ++job) {
        if (fork() == 0) {
            playShare(attempts, job, jobs, options, style);
            // Leaves without the exit handlers and stdio buffers inherited from the parent, which
            // would otherwise run or be written twice.
            _exit(EXIT_SUCCESS);
        }
    }
    // Waits until no child is left, since the results are complete only then.
    while (wait(nullptr) > 0) {
    }
}

void printLine(const std::string& name, std::span<const Attempt> attempts) {
    std::array<int, 4> winsByStars{};
    int passed = 0;
    int shots = 0;
    for (const Attempt& attempt : attempts) {
        // Stars are counted for won games only, yet at checks the index for lost ones too, so it
        // must lie between 0 and 3 in each result.
        winsByStars.at(attempt.result.stars) += attempt.result.outcome == GameLayer::Outcome::Won;
        passed += attempt.result.isPassed();
        shots += attempt.result.isPassed() ? attempt.result.shots : 0;
    }
    const auto percent = [&](int count) { return 100.0 * count / static_cast<double>(attempts.size()); };
    // Shots are averaged over passed games alone: 5 passed out of 20 with 100 shots in all print
    // 25% and 20.0. With none passed the divisor is 1 and the average 0.0.
    std::printf("%-12s %4.0f%% %6.1f", name.c_str(), percent(passed), shots / std::max(1.0, 1.0 * passed));
    for (const int wins : winsByStars)
        std::printf(" %6.0f%%", percent(wins));
    std::printf("\n");
}

void printReport(std::span<const Attempt> attempts, size_t seeds) {
    std::printf("%-12s %5s %6s %7s %7s %7s %7s\n", "", "won", "shots", "no star", "1 star", "2 stars",
                "3 stars");
    // Relies on the order in which main plans the games: by story, then level, then seed. With 20
    // seeds a world is a block of 400 attempts, and its third level starts at 40.
    for (; !attempts.empty(); attempts = attempts.subspan(seeds * kLevelsPerWorld)) {
        const char* world = kWorlds[attempts.front().story - 1];
        for (int level = 0; level < kLevelsPerWorld; ++level)
            printLine(formatted("%s %d", world, level + 1), attempts.subspan(level * seeds, seeds));
        printLine(world, attempts.first(seeds * kLevelsPerWorld));
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    BubbleBot::Style style;
    std::vector<int> stories{1, 2, 3, 4, 5, 6};
    unsigned seeds = 20;
    // hardware_concurrency may return 0 when the number is unknown.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());

    CLI::App app(
        "Prints how often the bot wins each level with a star, in how many shots, and with what stars.");
    // Must come before the options, as CLI11 hands these defaults only to options added later.
    // They make the help show the preset values.
    app.option_defaults()->always_capture_default();
    app.add_option("--story", stories, "The worlds to play")
        ->check(CLI::Range(size_t{1}, std::size(kWorlds)));
    app.add_option("--seeds", seeds, "Games on each level")->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "Processes")->check(CLI::PositiveNumber);
    app.add_option("--pace", style.secondsPerShot, "Seconds a shot")->check(CLI::Range(1, 10));
    app.add_option("--unsteadiness", style.unsteadiness, "Degrees that a shot may stray")
        ->check(CLI::Range(0, 20));
    app.add_option("--resources", options.resources, "Where the assets lie")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    std::vector<Attempt> planned;
    // The preset values plan 6 worlds of 20 levels with 20 seeds, 2400 games. printReport cuts its
    // blocks by this nesting.
    for (const int story : stories) {
        for (int level = 1; level <= kLevelsPerWorld; ++level) {
            for (unsigned seed = 1; seed <= seeds; ++seed)
                planned.push_back({story, level, seed});
        }
    }
    // The memory must be mapped before playAll forks, or the children would not share it.
    const auto attempts = shared(planned);
    playAll(attempts, jobs, options, style);
    printReport(attempts, seeds);

    int status = EXIT_SUCCESS;
    // A game still open is neither won nor lost. The report is printed all the same, but the exit
    // status tells scripts that it is incomplete.
    for (const auto& [story, level, seed, result] : attempts) {
        if (result.outcome == GameLayer::Outcome::Open) {
            logLine("%s %d did not end with seed %u", kWorlds[story - 1], level, seed);
            status = EXIT_FAILURE;
        }
    }
    return status;
}
