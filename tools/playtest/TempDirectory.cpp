/*
 * Keeps a uniquely named directory under the system's temporary folder for as long as the object
 * lives.
 */
#include "TempDirectory.h"

#include "io/Files.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TempDirectory::TempDirectory() : m_path(fs::temp_directory_path() / "fenwisp-XXXXXX") {
    // Replaces the X's inside `m_path` itself, so the other methods see the final name.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot create " + m_path);
}

TempDirectory::~TempDirectory() {
    // Takes the error of a failed removal, which must not throw out of a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

bool TempDirectory::has(const std::string& name) const {
    return fs::exists(*this / name);
}

std::string TempDirectory::read(const std::string& name) const {
    return engine::files::read(*this / name).value_or("");
}

void TempDirectory::write(const std::string& name, const std::string& content) const {
    fs::create_directories(fs::path(*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << content;
}
