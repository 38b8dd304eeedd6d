#pragma once

#include "core/Handle.h"
#include "core/Log.h"

#include <sqlite3.h>
#include <string>

/// Makes the player database at `path` as full as the store lets it be: exactly 1 MB, no free page, and the
/// page of the player's row, (0, 5000, 0, 1, 1, 1, 1), filled to its last byte by rows of other ids, so that
/// a purchase, which makes a count of 1 take a byte, needs a page more. False when the file does not come
/// out so.
inline bool makeStoreAtItsBound(const std::string& path) {
    sqlite3* opened = nullptr;
    sqlite3_open(path.c_str(), &opened);
    const engine::Handle<sqlite3, sqlite3_close> database(opened);
    const auto run = [&](const std::string& statement) {
        sqlite3_exec(opened, statement.c_str(), nullptr, nullptr, nullptr);
    };
    const auto number = [&](const char* query) {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(opened, query, -1, &prepared, nullptr);
        const engine::Handle<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        return sqlite3_step(prepared) == SQLITE_ROW ? sqlite3_column_int(prepared, 0) : -1;
    };
    constexpr int kPages = 256; // of 4 KB
    constexpr char kPageCount[] = "PRAGMA page_count";
    constexpr char kUnused[] = "SELECT unused FROM dbstat WHERE name = 'T_UserData' AND pagetype = 'leaf' "
                               "ORDER BY pageno DESC LIMIT 1";
    run("CREATE TABLE T_UserData (id INTEGER PRIMERY KEY,coin INTEGER, gift INTEGER, ice INTEGER, "
        "wsheet INTEGER, ysheet INTEGER, sprite INTEGER); BEGIN");
    int id = 1;
    while (number(kPageCount) < kPages)
        run(engine::formatted("INSERT INTO T_UserData VALUES(%d, 0, 0, 0, 0, 0, 0)", id++));
    // The last page was just begun, so the player's row lies on it; the largest row that fits fills it up.
    run("INSERT INTO T_UserData VALUES(0, 5000, 0, 1, 1, 1, 1)");
    for (int bytes = number(kUnused); bytes >= 0; --bytes) {
        run(engine::formatted(
            "SAVEPOINT filling; INSERT INTO T_UserData VALUES(%d, 0, zeroblob(%d), 0, 0, 0, 0)", id, bytes));
        const bool fits = number(kPageCount) == kPages;
        run(fits ? "RELEASE filling" : "ROLLBACK TO filling; RELEASE filling");
        if (fits)
            break;
    }
    run("SAVEPOINT growing; UPDATE T_UserData SET wsheet = 2 WHERE id = 0");
    const bool isFull = number(kPageCount) > kPages;
    run("ROLLBACK TO growing; RELEASE growing; COMMIT");
    return isFull && number(kUnused) == 0 && number("PRAGMA freelist_count") == 0 &&
           number(kPageCount) == kPages && number("PRAGMA page_size") == 4096;
}
