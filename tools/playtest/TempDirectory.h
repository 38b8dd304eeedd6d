#pragma once

#include <string>

/// A new, empty directory, removed with all its content afterwards.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    bool has(const std::string& name) const;

    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

    /// Creates the folders on the way, too.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string m_path;
};
