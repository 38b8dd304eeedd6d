/*
 * Packs the record's integers into bytes and back through the one shared `curFile`. A writer
 * opens, calls `writeInt` in field order and must call `close`, since nothing reaches the disk
 * before that; a reader takes the values in the same order.
 */
#include "WqRMS.h"

#include "Settings.h"
#include "io/Files.h"

#include <cstdint>
#include <cstdio>
#include <utility>

using namespace engine;

namespace {

constexpr size_t kIntBytes = 4;

} // namespace

WqRMS::WqRMS(const std::string& name, bool forRead) {
    curFile = forRead ? readFile(name) : saveFile(name);
}

std::string WqRMS::getFilePath(const std::string& name) {
    const Settings& settings = Settings::shared();
    if (!settings.recordDirectory.empty())
        return settings.recordDirectory + name;
    return "/data/data/" + settings.packageName + "/" + name;
}

WqRMS::OpenFile WqRMS::saveFile(const std::string& name) {
    return {"", getFilePath(name)};
}

std::optional<WqRMS::OpenFile> WqRMS::readFile(const std::string& name) {
    if (auto bytes = files::read(getFilePath(name), kMostBytes))
        return OpenFile{std::move(*bytes)};
    return std::nullopt;
}

void WqRMS::writeInt(int value) {
    // Lowest byte first: 258 is stored as 2, 1, 0, 0. Without an open file nothing happens.
    for (size_t byte = 0; curFile && byte < kIntBytes; ++byte)
        curFile->bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * byte));
}

std::optional<int> WqRMS::readInt() {
    if (!isExist() || curFile->position + kIntBytes > curFile->bytes.size())
        return std::nullopt;
    std::uint32_t value = 0;
    for (size_t byte = 0; byte < kIntBytes; ++byte)
        value |= std::uint32_t{static_cast<std::uint8_t>(curFile->bytes[curFile->position++])} << (8 * byte);
    return static_cast<int>(value);
}

int WqRMS::close() {
    // The file is let go before the write, so `isExist` is false afterwards even if that fails.
    const auto file = std::exchange(curFile, std::nullopt);
    return !file || file->destination.empty() || files::write(file->destination, file->bytes) ? 0 : EOF;
}
