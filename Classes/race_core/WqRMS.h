#pragma once

#include <optional>
#include <string>

/// The one open record file: a row of little-endian 32-bit integers. It is read whole when it is opened and
/// written whole when it is closed, so that a crash leaves either the old file or the new one.
class WqRMS {
public:
    struct OpenFile {
        std::string bytes;
        std::string destination = {}; ///< Where closing puts the bytes; empty for a file that is being read.
        size_t position = 0;          ///< Of the next read.
    };

    static inline std::optional<OpenFile> curFile;

    /// The game's record, 132 integers. A longer file is read no further than one byte past it.
    static constexpr size_t kMostBytes = 528;

    /// Opens `name` as `curFile`.
    WqRMS(const std::string& name, bool forRead);

    /// In the host's record directory, or else in the package's private one.
    static std::string getFilePath(const std::string& name);

    /// An empty file that is to replace `name`.
    static OpenFile saveFile(const std::string& name);

    /// Nothing when the file is absent or unreadable.
    static std::optional<OpenFile> readFile(const std::string& name);

    static bool isExist() { return curFile.has_value(); }
    static void writeInt(int value);

    /// Nothing at the end of the file.
    static std::optional<int> readInt();

    /// 0, or `EOF` when the file could not be written, which is logged.
    static int close();
};
