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
void becomeOtherGame(const Options& options) {
    std::error_code error;
    std::vector<std::string> words = {std::filesystem::read_symlink("/proc/self/exe", error),
                                      options.start.game == Game::Bubble ? "--game=race" : "--game=bubble",
                                      "--data-dir=" + files::writablePath(),
                                      "--resources=" + options.resources};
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

    auto window = Window::open(options->size);
    if (!window)
        return EXIT_FAILURE;
    if (DesktopHost(*window, options->start).run() == DesktopHost::Ending::Quit)
        return EXIT_SUCCESS;

    window.reset();
    becomeOtherGame(*options);
    return EXIT_FAILURE;
}
