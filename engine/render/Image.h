#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: red, green, blue and premultiplied alpha, top row first.
struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    bool opaque = false;
    std::vector<std::uint8_t> pixels = {};

    /// The size and opacity of a PNG file, without its pixels. Nothing when it is missing, damaged or huge.
    static std::optional<Image> measure(const std::string& path);

    /// Decodes a PNG file. Safe on any thread.
    static std::optional<Image> load(const std::string& path);

    /// Writes an opaque image as a PNG file.
    bool save(const std::string& path) const;

    std::uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
};

} // namespace engine
