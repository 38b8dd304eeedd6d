#include "DatabaseFiles.h"

#include "core/Log.h"

#include <chrono>
#include <cstring>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <type_traits>
#include <utility>

using DatabaseFiles::kMostBytes;

namespace {

constexpr char kName[] = "player-store";

/// The file layer that SQLite would use, which does the work.
sqlite3_vfs* base() {
    static sqlite3_vfs* const layer = sqlite3_vfs_find(nullptr);
    return layer;
}

/// The database opened last; the files beside it are its name followed by a suffix.
std::string g_database;

bool g_isRefused = false;

int refuse(const char* name, const char* reason, int error) {
    engine::logLine("%s: %s, so the player store leaves it alone", name ? name : "a temporary file", reason);
    g_isRefused = true;
    return error;
}

/// What a file that the layer is asked for is to the database opened last.
enum class Kind {
    Own,      ///< The database or its rollback journal.
    Wal,      ///< Its WAL or the WAL's shared memory, which the game never writes.
    Stranger, ///< Any other file.
};

Kind kindOf(const char* name) {
    const std::string_view path(name);
    if (g_database.empty() || !path.starts_with(g_database))
        return Kind::Stranger;
    const std::string_view suffix = path.substr(g_database.size());
    if (suffix.empty() || suffix == "-journal")
        return Kind::Own;
    return suffix == "-wal" || suffix == "-shm" ? Kind::Wal : Kind::Stranger;
}

bool exists(const std::string& name) {
    struct stat status {};
    return lstat(name.c_str(), &status) == 0;
}

/// The game writes its database in rollback mode, so a WAL beside it, or the WAL's shared memory, came from
/// elsewhere: SQLite would play it over the player's counts, or turn the file into another database.
constexpr char kWalReason[] = "the game writes no WAL, so this one is a stranger's";

/// Why the file at `name` may not be opened; null when it may be, or when it is not there and may be made.
const char* flawOf(const char* name) {
    struct stat status {};
    if (lstat(name, &status) != 0)
        return nullptr;
    if (S_ISLNK(status.st_mode))
        return "it is a link, which is not followed";
    if (!S_ISREG(status.st_mode))
        return "it is not a regular file";
    // Writing a file of several names would change a file outside the folder under one of the others.
    if (status.st_nlink > 1)
        return "it has more than one name, and is not written through";
    if (status.st_size > kMostBytes)
        return "it is larger than any that the store writes";
    return nullptr;
}

/// A file of the layer, followed in the same block by the base layer's file that does the work.
struct File {
    sqlite3_file file;
    const char* name;

    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* guarded(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

/// Passes an operation of a file on to the base layer's file.
template <auto Method, class Type = std::remove_cvref_t<decltype(sqlite3_io_methods{}.*Method)>>
struct ToRealFile;

template <auto Method, class Result, class... Arguments>
struct ToRealFile<Method, Result (*)(sqlite3_file*, Arguments...)> {
    static Result call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* real = guarded(file)->real();
        return (real->pMethods->*Method)(real, arguments...);
    }
};

/// Passes an operation of the layer on to the base layer.
template <auto Method, class Type = std::remove_cvref_t<decltype(sqlite3_vfs{}.*Method)>>
struct ToBase;

template <auto Method, class Result, class... Arguments>
struct ToBase<Method, Result (*)(sqlite3_vfs*, Arguments...)> {
    static Result call(sqlite3_vfs*, Arguments... arguments) {
        return (base()->*Method)(base(), arguments...);
    }
};

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // A journal may claim any size for the database; playing it back must not make a file of gigabytes.
    if (offset + amount > kMostBytes)
        return refuse(guarded(file)->name, "it would grow larger than any that the store writes",
                      SQLITE_FULL);
    return ToRealFile<&sqlite3_io_methods::xWrite>::call(file, data, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (size > kMostBytes)
        return refuse(guarded(file)->name, "it would grow larger than any that the store writes",
                      SQLITE_FULL);
    return ToRealFile<&sqlite3_io_methods::xTruncate>::call(file, size);
}

const sqlite3_io_methods kFileMethods = {
    .iVersion = 3,
    .xClose = ToRealFile<&sqlite3_io_methods::xClose>::call,
    .xRead = ToRealFile<&sqlite3_io_methods::xRead>::call,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = ToRealFile<&sqlite3_io_methods::xSync>::call,
    .xFileSize = ToRealFile<&sqlite3_io_methods::xFileSize>::call,
    .xLock = ToRealFile<&sqlite3_io_methods::xLock>::call,
    .xUnlock = ToRealFile<&sqlite3_io_methods::xUnlock>::call,
    .xCheckReservedLock = ToRealFile<&sqlite3_io_methods::xCheckReservedLock>::call,
    .xFileControl = ToRealFile<&sqlite3_io_methods::xFileControl>::call,
    .xSectorSize = ToRealFile<&sqlite3_io_methods::xSectorSize>::call,
    .xDeviceCharacteristics = ToRealFile<&sqlite3_io_methods::xDeviceCharacteristics>::call,
    .xShmMap = ToRealFile<&sqlite3_io_methods::xShmMap>::call,
    .xShmLock = ToRealFile<&sqlite3_io_methods::xShmLock>::call,
    .xShmBarrier = ToRealFile<&sqlite3_io_methods::xShmBarrier>::call,
    .xShmUnmap = ToRealFile<&sqlite3_io_methods::xShmUnmap>::call,
    .xFetch = ToRealFile<&sqlite3_io_methods::xFetch>::call,
    .xUnfetch = ToRealFile<&sqlite3_io_methods::xUnfetch>::call,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags) {
    File* opened = guarded(file);
    opened->file.pMethods = nullptr;
    opened->name = name;
    if (name) {
        if (flags & SQLITE_OPEN_MAIN_DB)
            g_database = name;
        // A journal that names a super-journal would have SQLite read that file and delete it. The store
        // never writes one, as it writes no other database.
        if (flags & SQLITE_OPEN_SUPER_JOURNAL)
            return refuse(name, "it is named as a super-journal", SQLITE_CANTOPEN);
        const Kind kind = kindOf(name);
        if (kind != Kind::Own)
            return refuse(name, kind == Kind::Wal ? kWalReason : "it is no file of the database's",
                          SQLITE_CANTOPEN);
        if (const char* flaw = flawOf(name))
            return refuse(name, flaw, SQLITE_CANTOPEN);
        if (flags & SQLITE_OPEN_MAIN_DB) {
            for (const char* suffix : {"-wal", "-shm"}) {
                if (exists(name + std::string(suffix)))
                    return refuse((name + std::string(suffix)).c_str(), kWalReason, SQLITE_CANTOPEN);
            }
        }
    }
    const int result = base()->xOpen(base(), name, opened->real(), flags, openedFlags);
    if (opened->real()->pMethods)
        opened->file.pMethods = &kFileMethods;
    return result;
}

int remove(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (kindOf(name) != Kind::Own)
        return refuse(name, "it is no file of the database's", SQLITE_IOERR_DELETE);
    return base()->xDelete(base(), name, syncDirectory);
}

int access(sqlite3_vfs*, const char* name, int flags, int* result) {
    // SQLite asks after the WAL at every reading: that there is none is the one answer that lets it go on.
    if (const Kind kind = kindOf(name); kind != Kind::Own) {
        if (kind == Kind::Stranger || exists(name))
            return refuse(name, kind == Kind::Wal ? kWalReason : "it is no file of the database's",
                          SQLITE_IOERR_ACCESS);
        *result = 0;
        return SQLITE_OK;
    }
    if (const char* flaw = flawOf(name))
        return refuse(name, flaw, SQLITE_IOERR_ACCESS);
    return base()->xAccess(base(), name, flags, result);
}

/// Registers the layer once.
void registerLayer() {
    static sqlite3_vfs made = {
        .iVersion = 3,
        .szOsFile = static_cast<int>(sizeof(File)) + base()->szOsFile,
        .mxPathname = base()->mxPathname,
        .pNext = nullptr,
        .zName = kName,
        .pAppData = nullptr,
        .xOpen = open,
        .xDelete = remove,
        .xAccess = access,
        .xFullPathname = ToBase<&sqlite3_vfs::xFullPathname>::call,
        .xDlOpen = ToBase<&sqlite3_vfs::xDlOpen>::call,
        .xDlError = ToBase<&sqlite3_vfs::xDlError>::call,
        .xDlSym = ToBase<&sqlite3_vfs::xDlSym>::call,
        .xDlClose = ToBase<&sqlite3_vfs::xDlClose>::call,
        .xRandomness = ToBase<&sqlite3_vfs::xRandomness>::call,
        .xSleep = ToBase<&sqlite3_vfs::xSleep>::call,
        .xCurrentTime = ToBase<&sqlite3_vfs::xCurrentTime>::call,
        .xGetLastError = ToBase<&sqlite3_vfs::xGetLastError>::call,
        .xCurrentTimeInt64 = ToBase<&sqlite3_vfs::xCurrentTimeInt64>::call,
        .xSetSystemCall = ToBase<&sqlite3_vfs::xSetSystemCall>::call,
        .xGetSystemCall = ToBase<&sqlite3_vfs::xGetSystemCall>::call,
        .xNextSystemCall = ToBase<&sqlite3_vfs::xNextSystemCall>::call,
    };
    static const int registered = sqlite3_vfs_register(&made, 0);
    (void)registered;
}

} // namespace

const char* DatabaseFiles::name() {
    // Where the layer cannot be registered, an open through it fails: it never falls back on the base.
    registerLayer();
    return kName;
}

bool DatabaseFiles::takeRefusal() {
    return std::exchange(g_isRefused, false);
}

DatabaseFiles::Clock& DatabaseFiles::clock() {
    static Clock inUse = {
        .now = [] { return std::chrono::steady_clock::now(); },
        .nap = [](std::chrono::microseconds time) { base()->xSleep(base(), static_cast<int>(time.count())); },
    };
    return inUse;
}
