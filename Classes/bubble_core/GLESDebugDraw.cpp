#include "GLESDebugDraw.h"

#include "render/Renderer.h"

using namespace engine;

namespace {

constexpr int kCircleSegments = 16;
constexpr float kSegmentAngle = radians(360) / kCircleSegments;
constexpr float kLineRadius = 2;
constexpr float kPointRadius = 7;
constexpr float kAxisLength = 0.4f;

/// A stroke is built from the outside in. The faint coats smooth its edges.
struct Coat {
    float extraRadius;
    float brightness;
    float alpha;
};

constexpr Coat kCoats[] = {{2.5f, 0.2f, 0.12f}, {2, 0.2f, 0.18f}, {1.5f, 0.2f, 0.25f},
                           {0.6f, 1, 0.35f},    {0.1f, 1, 0.6f},  {-0.4f, 1, 1}};

Paint paintOf(const b2Color& color, float brightness, float alpha) {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(std::lround(share * kOpaque)); };
    return {{byte(color.r * brightness), byte(color.g * brightness), byte(color.b * brightness)},
            byte(alpha)};
}

Vec2 heading(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

std::array<b2Vec2, kCircleSegments> circle(b2Vec2 center, float radius) {
    std::array<b2Vec2, kCircleSegments> corners;
    for (int i = 0; i < kCircleSegments; ++i)
        corners[i] = center + radius * b2Rot(kSegmentAngle * static_cast<float>(i)).GetXAxis();
    return corners;
}

/// The outline of all that lies within `radius` of a line.
std::vector<Vec2> capsule(Vec2 from, Vec2 to, float radius) {
    const float toTheRight = std::atan2(to.y - from.y, to.x - from.x) - radians(90);
    std::vector<Vec2> corners;
    for (const auto& [end, reach] : {std::pair(to, radius), std::pair(from, -radius)}) {
        for (int i = 0; i <= kCircleSegments / 2; ++i)
            corners.push_back(end + heading(toTheRight + kSegmentAngle * static_cast<float>(i)) * reach);
    }
    return corners;
}

} // namespace

void GLESDebugDraw::stroke(Vec2 from, Vec2 to, float radius, const b2Color& color) {
    for (const Coat& coat : kCoats)
        m_renderer.fillPolygon(capsule(from, to, radius + coat.extraRadius),
                               paintOf(color, coat.brightness, coat.alpha));
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    stroke(scaled(from), scaled(to), kLineRadius, color);
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float, const b2Color& color) {
    stroke(scaled(point), scaled(point), kPointRadius, color);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    for (int i = 0; i < count; ++i)
        DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    std::vector<Vec2> corners;
    for (const b2Vec2 vertex : std::span(vertices, count))
        corners.push_back(scaled(vertex));
    m_renderer.fillPolygon(corners, paintOf(color, 0.5f, 0.5f));
    DrawPolygon(vertices, count, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    DrawPolygon(circle(center, radius).data(), kCircleSegments, color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                    const b2Color& color) {
    DrawSolidPolygon(circle(center, radius).data(), kCircleSegments, color);
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void GLESDebugDraw::DrawAABB(const b2AABB& box, const b2Color& color) {
    const b2Vec2 low = box.lowerBound;
    const b2Vec2 high = box.upperBound;
    const b2Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    DrawPolygon(corners, std::ssize(corners), color);
}
