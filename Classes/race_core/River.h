#pragma once

// The measures of the river, in the race layer's space.

inline constexpr int kScreenWidth = 540;
inline constexpr int kScreenHeight = 960;

inline constexpr int kLaneCount = 5;
inline constexpr int kMiddleLane = 2;
inline constexpr int kLaneWidth = 80;

/// The edges of the water.
inline constexpr int riverLeft = 30;
inline constexpr int riverRight = 510;

/// Where the first row of a block of obstacles and items enters, and how far apart the rows lie.
inline constexpr int kFirstRowY = kScreenHeight + 100;
inline constexpr int kRowSpacing = 750;

constexpr int laneX(int lane) {
    return 110 + kLaneWidth * lane;
}

/// How a stage looks. The harbour ends with a boss.
enum class Theme { River, Beach, Harbour };

constexpr Theme themeOf(int stage) {
    return static_cast<Theme>(stage % 3);
}
