// Measures the speed and memory of the engine and both games, and prints a table. Machines are noisy, so what
// is compared is measured in turns, frame by frame, and each busy moment is played more than once.

#include "DatabaseFiles.h"
#include "Progress.h"
#include "Report.h"
#include "Shared.h"
#include "SpriteField.h"
#include "TimedPlayer.h"
#include "Timings.h"
#include "Tours.h"
#include "audio/Audio.h"
#include "audio/mixer/Mixer.h"
#include "core/Log.h"
#include "io/Files.h"
#include "scene/Director.h"

#include <GLES2/gl2.h>
#include <span>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kReferenceSprites = 400;
constexpr int kManySprites = 10000;
constexpr long kLogoFrames = 120;
constexpr long kFramesPerHour = 60 * 60 * 60;
constexpr size_t kTakes = 3;

/// No frame may take longer, or the game misses a step of the display.
constexpr double kFramePeriod = 1000.0 / 60;

const char* nameOf(Game game) {
    return game == Game::Bubble ? "bubble game" : "race game";
}

void playRound(Player& player, Game game) {
    game == Game::Bubble ? playBubbleRound(player) : playRaceRound(player);
}

/// The megabytes behind a key of the kernel's report on this process.
double memory(const std::string& key) {
    const std::string status = files::read("/proc/self/status").value_or("");
    return std::atof(&status.at(status.find(key) + key.size())) / 1024;
}

/// The games keep their state in globals, and memory is counted by process. False when `measure` broke off.
bool inOwnProcess(const std::function<void()>& measure) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        try {
            measure();
        } catch (const std::exception& error) {
            std::printf("  broke off: %s\n", error.what());
            std::exit(EXIT_FAILURE);
        }
        std::exit(EXIT_SUCCESS);
    }
    int status = -1;
    return waitpid(child, &status, 0) == child && status == 0;
}

/// Times the engine's frames, each followed by one of SDL's renderer.
struct Duel {
    Duel(TimedPlayer& player, EngineSurface& surface, SpriteField& field, Take& take) {
        player.afterFrame = [&, this] {
            const int calls = surface.draw();
            const double ours = watch.lap();
            field.makeSdlCurrent();
            watch.lap();
            field.sdlFrame();
            take.add(ours, watch.lap(), calls);
            surface.makeCurrent();
            watch.lap();
        };
    }

    Stopwatch watch;
};

Timings timingsOf(std::span<const double> milliseconds) {
    Timings timings;
    for (const double each : milliseconds)
        timings.add(each);
    return timings;
}

void compareWithSdl() {
    const TempDirectory data;
    EngineSurface surface;
    TimedPlayer player({}, data.path());

    std::vector<double> medians;
    for (const auto& [sprites, frames] : {std::pair{0, 200}, {kReferenceSprites, 400}, {kManySprites, 60}}) {
        SpriteField field(sprites);
        surface.makeCurrent();
        Director::shared().replaceScene(field.engineScene());
        const auto take = std::make_unique<Take>();
        const Duel duel(player, surface, field, *take);
        player.run(frames);
        player.afterFrame = nullptr;

        const double ours =
            medians.emplace_back(timingsOf(std::span(take->ours).first(take->frames)).median());
        const double theirs = timingsOf(std::span(take->theirs).first(take->frames)).median();
        if (sprites > 0) {
            printRow(formatted("%d sprites", sprites),
                     formatted("%.2f ms, SDL %.2f ms, %d draw calls", ours, theirs, take->drawCalls),
                     "no longer than SDL", ours <= theirs);
        }
    }
    const double few = 1000 * (medians[1] - medians[0]) / kReferenceSprites;
    const double many = 1000 * (medians[2] - medians[0]) / kManySprites;
    printRow("cost of one sprite",
             formatted("%.1f us among %d, %.1f us among %d", few, kReferenceSprites, many, kManySprites),
             "linear, within 25%", many <= 1.25 * few);
    surface.makeCurrent();
}

void playBusyMoment(const BusyMoment& moment, Take& take) {
    const TempDirectory data;
    moment.prepare(data);
    SpriteField field(kReferenceSprites);
    EngineSurface surface;
    Director::shared().prepareToDraw();
    TimedPlayer player(moment.start, data.path());

    std::optional<Duel> duel;
    moment.play(player, [&] {
        // A game that has been drawing all along has its sheets on the GPU by now.
        for (const auto ready = std::chrono::steady_clock::now() + 2s;
             std::chrono::steady_clock::now() < ready;)
            surface.draw();
        duel.emplace(player, surface, field, take);
    });
    player.afterFrame = nullptr;
}

/// The moment is played the same way in each take, frame for frame. A frame's cost is its least over the
/// takes, since whatever else the machine does only ever adds to it; SDL's frames are treated alike.
bool measureBusyMoment(const BusyMoment& moment) {
    std::array<Shared<Take>, kTakes> takes;
    bool whole = true;
    for (const Shared<Take>& take : takes)
        whole &= inOwnProcess([&] { playBusyMoment(moment, *take); });
    if (!whole)
        return false;

    const size_t frames = takes[0]->frames;
    int drawCalls = 0;
    for (const Shared<Take>& take : takes) {
        if (take->frames != frames) {
            std::printf("  broke off: the takes of %s differ in length\n", moment.name);
            return false;
        }
        drawCalls = std::max(drawCalls, take->drawCalls);
    }
    Timings ours;
    Timings theirs;
    for (size_t frame = 0; frame < frames; ++frame) {
        double engine = INFINITY;
        double sdl = INFINITY;
        for (const Shared<Take>& take : takes) {
            engine = std::min(engine, take->ours[frame]);
            sdl = std::min(sdl, take->theirs[frame]);
        }
        ours.add(engine);
        theirs.add(sdl);
    }
    const double slow = ours.percentile(0.99);
    const double limit = 2 * theirs.median();
    printRow(moment.name,
             formatted("median %.2f ms, 99%% %.2f ms, %d draw calls", ours.median(), slow, drawCalls),
             formatted("at most %.2f ms", limit), slow <= limit);
    return true;
}

void measureSimulation(Game game) {
    const TempDirectory data;
    TimedPlayer player({game}, data.path());
    Stopwatch watch;
    while (Director::shared().frame() < kFramesPerHour / 4)
        playRound(player, game);
    const double speed = static_cast<double>(Director::shared().frame()) * 1000 / 60 / watch.lap();
    printRow(nameOf(game), formatted("%.0f times real time", speed), "at least 200 times", speed >= 200);
}

/// One round with every frame drawn and heard, and in the last take an hour after it with a frame drawn every
/// two seconds.
void playDrawnRound(Game game, Round& round, bool thenAnHour) {
    const TempDirectory data;
    EngineSurface surface;
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    const double bare = memory("VmRSS:");

    Stopwatch watch;
    const auto mixer = openMixer();
    Director::shared().prepareToDraw();
    TimedPlayer player({game}, data.path());
    audio::setDevice(mixer.get());
    surface.draw();
    round.firstFrame = watch.lap();

    const auto launched = std::chrono::steady_clock::now();
    player.afterFrame = [&] {
        surface.draw();
        round.add(watch.lap(), player.sceneName());
        // The logo keeps its real pace, because that is when the sheets are decoded.
        if (Director::shared().frame() < kLogoFrames)
            std::this_thread::sleep_until(launched + Director::shared().frame() * 1000ms / 60);
        watch.lap();
    };
    playRound(player, game);
    if (!thenAnHour)
        return;

    player.afterFrame = [&] {
        if (Director::shared().frame() % 120 == 0)
            surface.draw();
    };
    const auto peakAfter = [&](long frames) {
        while (Director::shared().frame() < frames)
            playRound(player, game);
        return memory("VmHWM:") - bare;
    };
    round.peakAfterAQuarter = peakAfter(kFramesPerHour / 4);
    round.peakAfterAnHour = peakAfter(kFramesPerHour);
}

/// As with the busy moments, a frame's time is its least over the takes.
bool measureStallsAndMemory(Game game) {
    std::array<Shared<Round>, kTakes> takes;
    bool whole = true;
    for (size_t take = 0; take < kTakes; ++take)
        whole &= inOwnProcess([&] { playDrawnRound(game, *takes[take], take + 1 == kTakes); });
    const Round& last = *takes.back();
    if (!whole || std::ranges::any_of(takes, [&](const Shared<Round>& take) {
            return take->frames != last.frames || take->frames == Round::kMaxFrames;
        })) {
        std::printf("  broke off: the takes of the %s differ in length\n", nameOf(game));
        return false;
    }

    double first = INFINITY;
    std::pair<double, std::string> worst;
    for (const Shared<Round>& take : takes)
        first = std::min(first, take->firstFrame);
    for (size_t frame = 0; frame < last.frames; ++frame) {
        double least = INFINITY;
        for (const Shared<Round>& take : takes)
            least = std::min(least, take->frameTimes[frame]);
        worst = std::max(worst, {least, last.scenes[frame].data()});
    }
    printRow("first frame", formatted("%.0f ms after the GL context", first), "at most 300 ms", first <= 300);
    printRow("longest frame", formatted("%.1f ms, in %s", worst.first, worst.second.c_str()),
             formatted("at most %.1f ms", kFramePeriod), worst.first <= kFramePeriod);

    const double early = last.peakAfterAQuarter;
    const double late = last.peakAfterAnHour;
    printRow("peak memory", formatted("%.0f MB above a bare GL context", late), "at most 120 MB",
             late <= 120);
    printRow("growth over an hour", formatted("%.1f MB after its first quarter", late - early),
             "flat, within 5%", late <= 1.05 * early);
    return true;
}

/// The time of a tour, from the start to the level page unless it names another, and its longest frame.
struct StartTimes {
    double whole = INFINITY;
    double longestFrame = INFINITY; ///< Of those that follow the first scene's set-up.
};

/// A start with `file` in the data directory, each time its least over the takes.
std::optional<StartTimes> startWith(const ProgressFile& file, const Start& start = {Game::Bubble},
                                    void (*tour)(Player&) = startToLevelPage) {
    StartTimes least;
    for (size_t take = 0; take < kTakes; ++take) {
        const Shared<StartTimes> times;
        const bool whole = inOwnProcess([&] {
            const TempDirectory data;
            file.prepare(data);
            Stopwatch watch;
            Stopwatch frame;
            TimedPlayer player(start, data.path());
            frame.lap();
            times->longestFrame = 0;
            player.afterFrame = [&] { times->longestFrame = std::max(times->longestFrame, frame.lap()); };
            tour(player);
            times->whole = watch.lap();
        });
        if (!whole)
            return std::nullopt;
        least = {std::min(least.whole, times->whole), std::min(least.longestFrame, times->longestFrame)};
    }
    return least;
}

/// A row for a tour with a file at its bound, beside the same tour with `twin`'s files: none of its frames
/// may take longer than one.
void printAgainstTwin(const char* name, const StartTimes& bounded, const char* twin,
                      const StartTimes& benign) {
    printRow(name,
             formatted("%.0f ms, longest frame %.1f ms; %s %.0f ms, %.1f ms", bounded.whole,
                       bounded.longestFrame, twin, benign.whole, benign.longestFrame),
             formatted("no frame over %.1f ms", kFramePeriod), bounded.longestFrame <= kFramePeriod);
}

/// However a progress file is damaged, the game reads it within a frame at every screen.
bool measureDamagedStarts() {
    const auto files = progressFilesAtTheirBound();
    const auto packaged = startWith(files.front());
    if (!packaged)
        return false;
    for (const ProgressFile& file : std::span(files).subspan(1)) {
        const auto damaged = startWith(file);
        if (!damaged)
            return false;
        printAgainstTwin(file.name, *damaged, "package's", *packaged);
    }
    return true;
}

/// The player database at its bound costs its start no more than a frame.
bool measureDatabaseAtItsBound() {
    const auto packaged = startWith(progressFilesAtTheirBound().front());
    const auto bounded = startWith(databaseAtItsBound());
    if (!packaged || !bounded)
        return false;
    printAgainstTwin(databaseAtItsBound().name, *bounded, "package's", *packaged);
    return true;
}

/// A purchase costs no more than a frame, also where the database cannot take it and a fresh file must.
bool measurePurchaseAtTheBound() {
    const Start worldPage{.screen = "RoomLayer"};
    const auto own = startWith({"the game's own", [](const TempDirectory&) {}}, worldPage, buyInTheStore);
    const auto bounded = startWith(databaseAtItsBoundWithAFullPage(), worldPage, buyInTheStore);
    if (!own || !bounded)
        return false;
    printAgainstTwin(databaseAtItsBoundWithAFullPage().name, *bounded, "the game's own file", *own);
    return true;
}

} // namespace

int main() {
    setLogSink([](const std::string&) {});
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool whole = true;

    printHeading("The engine against SDL's GLES2 renderer (median frame)");
    whole &= inOwnProcess(compareWithSdl);

    printHeading("The busiest frames, against twice SDL's frame of 400 sprites");
    for (const auto& moments : {busyBubbleMoments(), busyRaceMoments()}) {
        for (const BusyMoment& moment : moments)
            whole &= measureBusyMoment(moment);
    }

    printHeading(formatted("From the start to the level page, with a progress file at its bound of %zu KB",
                           kProgressFormat.bytes >> 10));
    whole &= measureDamagedStarts();

    printHeading(formatted("The same, with the player database at its bound of %lld MB",
                           static_cast<long long>(DatabaseFiles::kMostBytes >> 20)));
    whole &= measureDatabaseAtItsBound();

    printHeading("A purchase in the store, saved as it closes, with the player database at its bound");
    whole &= measurePurchaseAtTheBound();

    printHeading("Without drawing");
    for (const Game game : {Game::Bubble, Game::Race})
        whole &= inOwnProcess([&] { measureSimulation(game); });

    for (const Game game : {Game::Bubble, Game::Race}) {
        printHeading(formatted("Stalls and memory of the %s", nameOf(game)));
        whole &= measureStallsAndMemory(game);
    }
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
