#include "io/AtomicFile.h"

#include "core/Log.h"
#include "io/Files.h"

#include <cerrno>
#include <dirent.h>
#include <system_error>
#include <unistd.h>

namespace engine {

AtomicFile::AtomicFile(std::string path)
    : m_path(std::move(path)), m_draftPath(m_path + ".new"), m_draft(std::fopen(m_draftPath.c_str(), "wbe")) {
    m_draftExists = check(m_draft != nullptr);
}

AtomicFile::~AtomicFile() {
    if (m_draftExists)
        unlink(m_draftPath.c_str());
}

bool AtomicFile::append(std::string_view bytes) {
    return isGood() && (bytes.empty() ||
                        check(std::fwrite(bytes.data(), 1, bytes.size(), m_draft.get()) == bytes.size()));
}

bool AtomicFile::commit() {
    const bool replaced = isGood() && check(std::fflush(m_draft.get()) == 0) &&
                          check(fsync(fileno(m_draft.get())) == 0) &&
                          check(std::fclose(m_draft.release()) == 0) &&
                          check(std::rename(m_draftPath.c_str(), m_path.c_str()) == 0);
    if (!replaced) {
        logLine("cannot write %s: %s", m_path.c_str(), std::generic_category().message(m_error).c_str());
        return false;
    }
    m_draftExists = false;

    // The new name survives a power cut only once the directory is on the disk too.
    if (const Handle<DIR, closedir> directory{opendir(files::besides(m_path, ".").c_str())})
        fsync(dirfd(directory.get()));
    return true;
}

bool AtomicFile::check(bool succeeded) {
    if (!succeeded && isGood())
        m_error = errno != 0 ? errno : EIO;
    return isGood();
}

} // namespace engine
