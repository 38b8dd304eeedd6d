#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

class Stopwatch {
public:
    /// The milliseconds since the last lap, or since the watch was made.
    double lap() {
        const auto now = Clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(m_start, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start = Clock::now();
};

/// Many timings of one thing, in milliseconds.
class Timings {
public:
    void add(double milliseconds) {
        m_sorted.insert(std::ranges::upper_bound(m_sorted, milliseconds), milliseconds);
    }

    /// The timing that this share of all does not exceed.
    double percentile(double share) const {
        return m_sorted.empty()
                   ? 0
                   : m_sorted[static_cast<size_t>(share * static_cast<double>(m_sorted.size() - 1))];
    }

    double median() const { return percentile(0.5); }

private:
    std::vector<double> m_sorted;
};
