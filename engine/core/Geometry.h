#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

/// A point or a displacement. The origin is bottom left and y goes up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;

    /// Takes any numbers, so that layout arithmetic needs no casts.
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

/// The point a fraction `t` of the way; exactly `to` at 1.
inline Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;

    template <class W, class H>
    constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    /// The middle of a box of this size that stands on the origin.
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned rectangle. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W across, H up) : Rect(Vec2(left, bottom), Size(across, up)) {}

    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }

    /// What both rectangles cover; empty when they lie apart.
    constexpr Rect overlap(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }

    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    /// The point that `apply` takes to `point`. Not a number when the map has scale 0.
    Vec2 undo(Vec2 point) const {
        const Vec2 moved = point - origin;
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {NAN, NAN};
        return Vec2(moved.x * yAxis.y - moved.y * yAxis.x, moved.y * xAxis.x - moved.x * xAxis.y) /
               determinant;
    }

    /// The smallest rectangle that holds the mapped `rect`.
    Rect bounds(const Rect& rect) const {
        const Size size(std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height,
                        std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height);
        return Rect::around(apply(rect.center()), size);
    }
};

} // namespace engine
