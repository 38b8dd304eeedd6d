#pragma once

#include "core/Handle.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// A file written beside its place and renamed over it once whole. Without `commit` nothing changes.
///
/// Its draft has a name of its own, "NAME.new-PROCESS-NUMBER", so that two writers never share one and
/// nothing left at a name can stop a save. A commit removes the drafts of the same file whose process has
/// ended.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();

    /// False once opening or any write has failed.
    bool isGood() const { return m_error == 0; }

    bool append(std::string_view bytes);

    /// Flushes to the disk and takes the place of the old file. Logs why when this or an earlier step failed.
    bool commit();

private:
    /// Notes `errno` when `succeeded` is false; tells whether all is still well.
    bool check(bool succeeded);

    std::string m_path;
    std::string m_draftPath;
    Handle<FILE, std::fclose> m_draft;
    int m_error = 0;
    bool m_draftExists = false;
};

} // namespace engine
