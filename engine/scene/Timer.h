#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

namespace engine {

/// Tells one scheduled member function from another.
class Selector {
public:
    template <class Member>
    explicit Selector(Member member) {
        static_assert(sizeof member <= sizeof m_bytes);
        std::memcpy(m_bytes.data(), &member, sizeof member);
    }

    bool operator==(const Selector&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> m_bytes{};
};

/// Durations are compared with this much slack, so that six steps of 1/60 s make 0.1 s.
inline constexpr float kTimeSlack = 1e-4f;

/// A selector that a node has scheduled.
struct Timer {
    Selector selector;
    std::function<void(float)> fire;
    float interval = 0;
    bool repeats = true;
    std::uint64_t order = 0; ///< Timers that are due in one frame fire in the order they were scheduled.
    double waited = 0;
    bool cancelled = false;
};

} // namespace engine
