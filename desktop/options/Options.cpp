#include "Options.h"

#include "Settings.h"
#include "core/Environment.h"
#include "core/Log.h"
#include "io/Files.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kStories = 6;
constexpr int kLevelsPerStory = 20;
constexpr int kUsageError = 2;

Size parseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream parts(text);
    if (!(parts >> width >> times >> height) || !parts.eof() || times != 'x' || std::min(width, height) < 1 ||
        std::max(width, height) > kLargest)
        throw CLI::ValidationError("--size", text + " is not a size such as 540x960");
    return {width, height};
}

/// Accepts a host name or address, with a port if need be; it becomes part of a web address.
void checkHost(const std::string& text) {
    constexpr unsigned long kLastPort = 65535;
    const auto colon = text.rfind(':');
    const std::string host = text.substr(0, colon);
    const std::string port = colon == std::string::npos ? "1" : text.substr(colon + 1);
    const auto isHostCharacter = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    if (host.empty() || !std::ranges::all_of(host, isHostCharacter) || port.empty() || port.size() > 5 ||
        !std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); }) ||
        std::stoul(port) - 1 >= kLastPort)
        throw CLI::ValidationError("--catalogue-host", text + " is not a host such as localhost:8080");
}

/// The game that has `screen`, which must be the `chosen` one if there is a choice.
Game gameOfScreen(const std::string& screen, std::optional<Game> chosen) {
    std::string known;
    for (const Game game : {Game::Bubble, Game::Race}) {
        if (game != chosen.value_or(game))
            continue;
        for (const std::string& name : screenNames(game)) {
            if (name == screen)
                return game;
            known += " " + name;
        }
    }
    throw CLI::ValidationError("--scene", "there is no screen " + screen + "; choose from" + known);
}

fs::path userDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "fenwisp";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/fenwisp";
}

/// `directory` with each link on its way followed, also one that names a folder not yet made, which
/// `create_directories` would take for a file in the way. A loop is left as it is, to be refused.
fs::path followingLinks(const fs::path& directory) {
    constexpr int kMostLinks = 40;
    fs::path way;
    int links = 0;
    for (const fs::path& part : directory) {
        way /= part;
        std::error_code unknown;
        while (fs::is_symlink(way, unknown) && ++links <= kMostLinks)
            way = way.parent_path() / fs::read_symlink(way, unknown);
    }
    return way;
}

/// The first file on the way to `directory` that stands where a folder must be, if any.
std::optional<fs::path> fileInTheWay(const fs::path& directory) {
    fs::path way;
    for (const fs::path& part : directory) {
        way /= part;
        std::error_code unknown;
        if (fs::exists(way, unknown) && !fs::is_directory(way, unknown))
            return way;
    }
    return std::nullopt;
}

/// Why the folder at the end of `way` could not be made or written, in a player's words.
std::string reason(const fs::path& way, const std::error_code& error) {
    if (error == std::errc::too_many_symbolic_link_levels)
        return "its path runs round a loop of links";
    if (const auto file = fileInTheWay(way))
        return "the file " + file->string() + " stands where a folder must be";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "this user may not write there";
    if (error == std::errc::read_only_file_system)
        return "it lies on a read-only disk";
    return error.message();
}

/// What keeps files from being made in `directory`, if anything. Only the kernel can tell, since permissions
/// alone say nothing of read-only mounts or the superuser, and it is asked in a way that leaves nothing
/// behind, even when the process is killed: by making a file without a name, which vanishes with the process,
/// or, where the file system cannot make one, by its own check of what this process may do there.
std::error_code writeError(const fs::path& directory) {
    if (const int file = open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); file >= 0) {
        close(file);
        return {};
    }
    if (errno == EOPNOTSUPP || errno == EISDIR)
        if (faccessat(AT_FDCWD, directory.c_str(), W_OK | X_OK, AT_EACCESS) == 0)
            return {};
    return {errno, std::generic_category()};
}

} // namespace

std::string defaultResources() {
    return FENWISP_RESOURCES;
}

std::variant<Options, int> Options::fromCommandLine(const std::string& description, int argc, char** argv) {
    Options options;
    Start& start = options.start;
    std::string game;
    std::string size;

    CLI::App app(description);
    app.add_option("--game", game, "The game to play (default: bubble)")
        ->check(CLI::IsMember({"bubble", "race"}));
    app.add_option("--scene", start.screen, "Start on the screen of this class")->type_name("CLASS");
    app.add_option("--story", start.story, "The bubble game's world")->check(CLI::Range(1, kStories));
    app.add_option("--level", start.level,
                   "The level of that world; starts on its board unless --scene is given")
        ->check(CLI::Range(1, kLevelsPerStory));
    app.add_option("--data-dir", options.dataDirectory, "Where saved files lie")->type_name("DIR");
    app.add_option("--resources", options.resources, "Where the assets lie")->type_name("DIR");
    app.add_option("--size", size, "The surface's size in pixels")->type_name("WxH");
    app.add_option("--seed", options.seed, "Makes chance repeatable");
    app.add_option("--catalogue-host", options.catalogueHost, "The more-games service")
        ->type_name("HOST[:PORT]");

    try {
        app.parse(argc, argv);
        std::optional<Game> chosen;
        if (!game.empty())
            chosen = game == "race" ? Game::Race : Game::Bubble;
        if (start.screen.empty() && chosen != Game::Race && app.count("--level") > 0)
            start.screen = "GameLayer";
        start.game =
            start.screen.empty() ? chosen.value_or(Game::Bubble) : gameOfScreen(start.screen, chosen);
        if (start.game == Game::Race && app.count("--story") + app.count("--level") > 0)
            throw CLI::ValidationError("--story and --level", "the race game has no worlds or levels");
        if (!options.catalogueHost.empty())
            checkHost(options.catalogueHost);
        if (app.count("--size") > 0)
            options.size = parseSize(size);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        logLine("%s", error.what());
        return kUsageError;
    }

    if (const auto problem = options.apply()) {
        logLine("%s", problem->c_str());
        return EXIT_FAILURE;
    }
    return options;
}

std::optional<std::string> Options::apply() const {
    std::error_code error;
    if (!fs::is_directory(resources, error))
        return "there is no resources directory " + resources;
    const fs::path data =
        fs::absolute(dataDirectory.empty() ? userDataDirectory() : fs::path(dataDirectory), error);
    const fs::path way = followingLinks(data);
    fs::create_directories(way, error);
    if (!error)
        error = writeError(data);
    if (error)
        return "cannot write to the data directory " + data.string() + ": " + reason(way, error);

    files::setDirectories(fs::absolute(resources, error), data);
    Settings::shared().recordDirectory = files::writablePath();
    Settings::shared().catalogueHost = catalogueHost;
    fixSeed(seed);
    return std::nullopt;
}
