/*
 * Forks a child that opens the database on a connection of its own, runs the statements and then
 * sleeps or waits. Two pipes keep the processes in step: one tells the parent that the statements
 * have run, the other tells the child to end.
 */
#pragma once

#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

/// Another program that holds a database with the lock that `statements` take: from when it is made until it
/// is destroyed, or for `time` when that is given.
class DatabaseHolder {
public:
    DatabaseHolder(const std::string& database, const char* statements,
                   std::optional<std::chrono::milliseconds> time = std::nullopt) {
        // Both pipes must exist before the fork, so that parent and child share them.
        [[maybe_unused]] const int pipes = pipe(m_held) + pipe(m_release);
        m_process = fork();
        if (m_process == 0) {
            sqlite3* opened = nullptr;
            sqlite3_open(database.c_str(), &opened);
            sqlite3_exec(opened, statements, nullptr, nullptr, nullptr);
            char byte = 'x';
            [[maybe_unused]] const auto told = write(m_held[1], &byte, 1);
            if (time) {
                std::this_thread::sleep_for(*time);
            } else {
                [[maybe_unused]] const auto released = read(m_release[0], &byte, 1);
            }
            // Ends the child without the exit handlers copied from the parent; the kernel then
            // drops its file locks, though the connection was never closed.
            _exit(0);
        }
        char byte = 0;
        [[maybe_unused]] const auto held = read(m_held[0], &byte, 1);
    }
    ~DatabaseHolder() {
        // A child with a `time` may be gone already. The write still raises no SIGPIPE, because
        // this process keeps its own reading end open until the loop below.
        [[maybe_unused]] const auto told = write(m_release[1], "x", 1);
        waitpid(m_process, nullptr, 0);
        for (const int end : {m_held[0], m_held[1], m_release[0], m_release[1]})
            close(end);
    }
    DatabaseHolder(const DatabaseHolder&) = delete;
    DatabaseHolder& operator=(const DatabaseHolder&) = delete;

private:
    int m_held[2]{};
    int m_release[2]{};
    pid_t m_process = 0;
};
