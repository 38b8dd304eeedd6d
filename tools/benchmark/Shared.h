#pragma once

// What a forked process that measures hands back to its parent.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <new>
#include <string>
#include <sys/mman.h>
#include <system_error>

/// The frames of one take of a busy moment, in order.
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

/// One round of a game with every frame drawn, in order, and what the memory came to after it.
struct Round {
    static constexpr size_t kMaxFrames = 1 << 16;
    static constexpr size_t kNameLength = 32;

    void add(double milliseconds, const std::string& scene) {
        if (frames == kMaxFrames)
            return;
        scene.copy(scenes[frames].data(), kNameLength - 1);
        frameTimes[frames++] = milliseconds;
    }

    double firstFrame = 0; ///< Milliseconds after the GL context.
    size_t frames = 0;
    std::array<double, kMaxFrames> frameTimes{};
    std::array<std::array<char, kNameLength>, kMaxFrames> scenes{};
    double peakAfterAQuarter = 0; ///< Megabytes above a bare GL context.
    double peakAfterAnHour = 0;
};

/// A `T` in memory that a forked process shares with its parent.
template <class T>
class Shared {
public:
    Shared() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "mmap");
        m_value = new (memory) T;
    }
    ~Shared() { munmap(m_value, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T& operator*() const { return *m_value; }
    T* operator->() const { return m_value; }

private:
    T* m_value = nullptr;
};
