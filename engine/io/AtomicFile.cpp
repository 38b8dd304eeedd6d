#include "io/AtomicFile.h"

#include "core/Log.h"
#include "io/Files.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kNameTries = 100;

std::atomic<unsigned> g_drafts;

std::string draftPrefix(const std::string& path) {
    return path.substr(path.rfind('/') + 1) + ".new-";
}

/// The number above 0 that `text` is, when it is written as a draft's name writes numbers: plain decimal
/// with no sign, no leading zero and nothing after it, within the range of `Number`.
template <class Number>
std::optional<Number> draftNumber(std::string_view text) {
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return std::nullopt;
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// True for a draft of `prefix` whose process has ended, so that nothing will ever finish it. Only a name of
/// the very form that drafts take counts: anything else beside it may be the player's.
bool isOrphan(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos)
        return false;
    const auto owner = draftNumber<pid_t>(name.substr(0, dash));
    return owner && draftNumber<unsigned>(name.substr(dash + 1)) && *owner != getpid() &&
           kill(*owner, 0) != 0 && errno == ESRCH;
}

/// Removes the drafts of `prefix` that ended processes left. A link goes, never what it points at; a
/// directory stays.
void removeOrphans(DIR& directory, const std::string& prefix) {
    while (const dirent* entry = readdir(&directory)) {
        if (isOrphan(entry->d_name, prefix))
            unlinkat(dirfd(&directory), entry->d_name, 0);
    }
}

} // namespace

AtomicFile::AtomicFile(std::string path) : m_path(std::move(path)) {
    // A name that no one else uses, made afresh: whatever lies there already, a link above all, stays
    // unopened.
    for (int tries = 0; tries < kNameTries && !m_draftExists; ++tries) {
        m_draftPath = formatted("%s.new-%d-%u", m_path.c_str(), getpid(), ++g_drafts);
        const int draft =
            open(m_draftPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        m_draftExists = draft >= 0;
        if (!m_draftExists && errno != EEXIST)
            break;
        if (m_draftExists) {
            m_draft.reset(fdopen(draft, "wb"));
            if (!m_draft)
                close(draft);
        }
    }
    check(m_draft != nullptr);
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
    if (const Handle<DIR, closedir> directory{opendir(files::besides(m_path, ".").c_str())}) {
        fsync(dirfd(directory.get()));
        removeOrphans(*directory, draftPrefix(m_path));
    }
    return true;
}

bool AtomicFile::check(bool succeeded) {
    if (!succeeded && isGood())
        m_error = errno != 0 ? errno : EIO;
    return isGood();
}

} // namespace engine
