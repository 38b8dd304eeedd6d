#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <new>
#include <sys/mman.h>
#include <system_error>

/// The frames of one take of a busy moment, in order, as a child process hands them back.
struct Take {
    static constexpr size_t kMaxFrames = 4096;

    void add(double engine, double sdl, int calls) {
        if (frames == kMaxFrames)
            return;
        ours[frames] = engine;
        theirs[frames++] = sdl;
        drawCalls = std::max(drawCalls, calls);
    }

    size_t frames = 0;
    int drawCalls = 0;
    std::array<double, kMaxFrames> ours{};   ///< Milliseconds.
    std::array<double, kMaxFrames> theirs{}; ///< Of the reference scene, drawn right after each.
};

/// A take in memory that a forked process shares with its parent.
class SharedTake {
public:
    SharedTake() {
        void* memory = mmap(nullptr, sizeof(Take), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "mmap");
        m_take = new (memory) Take;
    }
    ~SharedTake() { munmap(m_take, sizeof(Take)); }
    SharedTake(const SharedTake&) = delete;
    SharedTake& operator=(const SharedTake&) = delete;

    Take& operator*() const { return *m_take; }
    Take* operator->() const { return m_take; }

private:
    Take* m_take = nullptr;
};
