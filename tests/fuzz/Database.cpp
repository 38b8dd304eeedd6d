// Feeds arbitrary bytes to the player store as the file of its database and the journal beside it, and saves
// through them as the game would. Whatever the files, they stay within their bound, nothing outside the
// folder changes, and what is saved is what the next start reads.

#include "DatabaseFiles.h"
#include "UserData.h"
#include "core/Log.h"
#include "io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

using namespace engine;
namespace fs = std::filesystem;

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

/// An input is the database's bytes followed by the journal's, which begin at the first journal header.
constexpr std::string_view kJournalMagic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";

/// The data folder lies in this one, beside a file of the player's that no input may change.
fs::path g_root;
fs::path g_directory;
const fs::path kOutside = "storyConfig.xml";
constexpr std::string_view kOutsideBytes = "a player's opened worlds";

void write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/fenwisp-database-XXXXXX";
    g_root = mkdtemp(name);
    g_directory = g_root / "data";
    fs::create_directory(g_directory);
    write(g_root / kOutside, kOutsideBytes);
    std::atexit([] { fs::remove_all(g_root); });
    setLogSink([](const std::string&) {});
    files::setDirectories("", g_directory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    for (const auto& entry : fs::directory_iterator(g_directory))
        fs::remove_all(entry);
    const std::string_view input(bytes, size);
    const size_t journal = input.find(kJournalMagic);
    write(g_directory / "UserData.db", input.substr(0, journal));
    if (journal != std::string_view::npos)
        write(g_directory / "UserData.db-journal", input.substr(journal));

    g_iCoin = 300;
    if (UserData::load()) {
        g_iCoin = 4321;
        if (UserData::save()) {
            g_iCoin = 0;
            require(UserData::load() && g_iCoin == 4321);
        }
    }
    for (const auto& entry : fs::directory_iterator(g_directory))
        require(!entry.is_regular_file() || entry.path().extension() == ".damaged" ||
                entry.file_size() <= DatabaseFiles::kMostBytes);
    require(std::ranges::distance(fs::directory_iterator(g_root)) == 2 &&
            files::read(g_root / kOutside) == std::string(kOutsideBytes));
    return 0;
}
