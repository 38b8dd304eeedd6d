#include "io/Files.h"

#include "core/Handle.h"
#include "core/Log.h"
#include "io/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {

namespace {

std::string g_package;
std::string g_writable;
std::set<std::string> g_missing;

std::string withSlash(const std::string& directory) {
    return directory.empty() || directory.ends_with('/') ? directory : directory + '/';
}

/// The folders on the way to the writable directory are the user's choice, a link among them too (as a phone
/// may link its data folder), so they are followed here, once. What stands in a saved file's own place is
/// then the only link left on its path, and that one is never followed.
std::string resolved(const std::string& directory) {
    std::error_code unknown;
    const std::filesystem::path found = std::filesystem::weakly_canonical(directory, unknown);
    return directory.empty() || unknown ? directory : found.string();
}

} // namespace

void setDirectories(const std::string& package, const std::string& writable) {
    g_package = withSlash(package);
    g_writable = withSlash(resolved(writable));
    g_missing.clear();
}

const std::string& writablePath() {
    return g_writable;
}

std::string fullPath(const std::string& name) {
    return name.starts_with('/') ? name : g_package + name;
}

std::string besides(const std::string& name, const std::string& relative) {
    return name.substr(0, name.rfind('/') + 1) + relative;
}

bool exists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), R_OK) == 0;
}

std::optional<std::string> read(const std::string& path, size_t most) {
    const Handle<FILE, std::fclose> file(exists(path) ? std::fopen(path.c_str(), "rbe") : nullptr);
    if (!file)
        return std::nullopt;

    std::string content;
    char block[1 << 15];
    while (content.size() <= most) {
        const size_t count =
            std::fread(block, 1, std::min(sizeof block, most + 1 - content.size()), file.get());
        if (count == 0)
            break;
        content.append(block, count);
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return content;
}

std::optional<std::string> readAsset(const std::string& name) {
    auto content = read(fullPath(name));
    if (!content)
        reportMissing(name);
    return content;
}

bool write(const std::string& path, std::string_view content) {
    AtomicFile file(path);
    file.append(content);
    return file.commit();
}

bool setAside(const std::string& path) {
    // One copy a file, the latest: a file that is damaged at every start must not fill the disk with them.
    const std::string aside = path + ".damaged";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        logLine("%s is damaged; it is kept as %s", path.c_str(), aside.c_str());
        return true;
    }
    // Something that is not ours to replace may stand at the copy's name. The game must start afresh and
    // save all the same, so the damaged file goes without a copy.
    logLine("%s is damaged and cannot be set aside: %s", path.c_str(), std::strerror(errno));
    if (std::remove(path.c_str()) != 0) {
        logLine("%s cannot be removed either: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    logLine("%s is removed, with no copy kept", path.c_str());
    return true;
}

void reportMissing(const std::string& name) {
    if (g_missing.insert(name).second)
        logLine("missing or unreadable asset: %s", name.c_str());
}

const std::set<std::string>& missingAssets() {
    return g_missing;
}

} // namespace engine::files
