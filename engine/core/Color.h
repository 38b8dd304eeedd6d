#pragma once

#include <cstdint>

namespace engine {

/// Red, green and blue from 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

/// How something is painted: the colour and opacity that multiply its picture, and how it meets what is
/// below.
struct Paint {
    Color color;
    int opacity = kOpaque;
    bool additive = false;
};

} // namespace engine
