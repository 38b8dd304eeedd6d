#include "DesktopHost.h"
#include "Options.h"
#include "core/Log.h"
#include "io/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace {

/// The games name some pictures alike and keep their state in globals, so each gets a process of its own.
/// Returns only on failure.
void becomeOtherGame(const std::string& program, const Options& options) {
    std::vector<std::string> words = {
        program, options.start.game == Game::Bubble ? "--game=race" : "--game=bubble",
        "--data-dir=" + files::writablePath(), "--resources=" + options.resources};
    if (options.seed)
        words.push_back(formatted("--seed=%ld", *options.seed));
    if (options.size)
        words.push_back(formatted("--size=%.0fx%.0f", options.size->width, options.size->height));

    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(arguments.front(), arguments.data());
    logLine("cannot start the other game: %s", std::strerror(errno));
}

} // namespace

int main(int argc, char** argv) {
    const auto chosen =
        Options::fromCommandLine("Fenwisp: a bubble shooter and a speedboat race.", argc, argv);
    const auto* options = std::get_if<Options>(&chosen);
    if (!options)
        return std::get<int>(chosen);

    // Asked now, because the link no longer names the program once that has been rebuilt.
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error);

    auto window = Window::open(options->size);
    if (!window)
        return EXIT_FAILURE;
    if (DesktopHost(*window, options->start).run() == DesktopHost::Ending::Quit)
        return EXIT_SUCCESS;

    window.reset();
    becomeOtherGame(program, *options);
    return EXIT_FAILURE;
}
