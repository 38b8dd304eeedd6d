// Feeds arbitrary bytes to the player store as the file of its database, and saves through it as the game
// would. Whatever the file, it stays within its bound, and what is saved is what the next start reads.

#include "DatabaseFiles.h"
#include "UserData.h"
#include "core/Log.h"
#include "io/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

fs::path g_directory;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/fenwisp-database-XXXXXX";
    g_directory = mkdtemp(name);
    std::atexit([] { fs::remove_all(g_directory); });
    setLogSink([](const std::string&) {});
    files::setDirectories("", g_directory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    for (const auto& entry : fs::directory_iterator(g_directory))
        fs::remove_all(entry);
    std::ofstream(g_directory / "UserData.db", std::ios::binary)
        .write(bytes, static_cast<std::streamsize>(size));

    g_iCoin = 300;
    if (!UserData::load())
        return 0;
    g_iCoin = 4321;
    if (UserData::save()) {
        g_iCoin = 0;
        require(UserData::load() && g_iCoin == 4321);
    }
    for (const auto& entry : fs::directory_iterator(g_directory))
        require(!entry.is_regular_file() || entry.path().extension() == ".damaged" ||
                entry.file_size() <= DatabaseFiles::kMostBytes);
    return 0;
}
