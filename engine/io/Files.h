#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine::files {

/// Where the assets lie and where saved files go. The host says so before the first scene.
void setDirectories(const std::string& package, const std::string& writable);

/// The writable directory, ending in a slash, with the links on its way followed.
const std::string& writablePath();

/// The full path of a package file. A name that is a full path already stays as it is.
std::string fullPath(const std::string& name);

/// The name of the file `relative`, which lies beside the file `name`.
std::string besides(const std::string& name, const std::string& relative);

/// True when `path` is a regular file that can be read.
bool exists(const std::string& path);

/// The whole of a regular file; nothing when it cannot be read. A file longer than `most` bytes is read no
/// further than one byte past them, which tells that it is too long at no more cost than the longest
/// that it may be.
std::optional<std::string> read(const std::string& path, size_t most = std::string().max_size() - 1);

/// The whole of a package file; when it cannot be read, reports it as missing.
std::optional<std::string> readAsset(const std::string& name);

/// Replaces the file at `path` in one step, so that a crash leaves either the old or the new content.
/// A failure is logged and leaves the old file alone.
bool write(const std::string& path, std::string_view content);

/// Renames a damaged file to "NAME.damaged" beside it, in place of an earlier one, and logs that. Where no
/// such copy can be made it removes the file. False when the file still stands at `path`.
bool setAside(const std::string& path);

/// Notes an asset that was asked for and could not be had, and logs it the first time.
void reportMissing(const std::string& name);

/// Every asset reported since the directories were set.
const std::set<std::string>& missingAssets();

} // namespace engine::files
