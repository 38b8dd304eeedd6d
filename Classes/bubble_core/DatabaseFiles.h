#pragma once

#include <chrono>
#include <cstdint>

/// SQLite's own file layer, narrowed for a database that a stranger may have written and the files that lie
/// beside it. Through it SQLite opens, tests and deletes no file but the database and its rollback journal (a
/// fresh file that takes the database's place is written without it); it opens only regular files of one name
/// no larger than `kMostBytes`, follows no link, opens no super-journal and no database with a WAL or shared
/// memory beside it, and it grows no file past that bound. What it refuses is logged.
namespace DatabaseFiles {

/// The largest file that the layer opens or makes. The player store, which the game writes at 8 KB, fits it
/// with all its room to spare.
inline constexpr int64_t kMostBytes = 1 << 20;

/// The name under which the layer is known to `sqlite3_open_v2`. The first call registers it; the one
/// database opened through it at a time names the files beside it.
const char* name();

/// Whether the layer has refused a file since the last call.
bool takeRefusal();

/// What a wait for another program's lock is timed by: a monotonic clock, and a nap between two tries that
/// lets its time pass. A test may put a clock of its own in its place.
struct Clock {
    std::chrono::steady_clock::time_point (*now)();
    void (*nap)(std::chrono::microseconds time);
};

/// The clock in use, which is the real one unless a test has put its own.
Clock& clock();

} // namespace DatabaseFiles
