/*
 * Turns Box2D's debug shapes, given in metres, into calls on the engine's renderer. The shapes end
 * up as thin lines, a translucent fill, or pieces of one bead texture that the constructor makes.
 * Circles and boxes are first reduced to corners and then go through the polygon methods. Lengths
 * in the constants are design units, applied after the scaling, so they do not grow with the
 * ratio.
 */
#include "GLESDebugDraw.h"

#include "render/Renderer.h"

using namespace engine;

namespace {

constexpr int kCircleSegments = 16;
constexpr float kSegmentAngle = radians(360) / kCircleSegments;
constexpr float kAxisLength = 0.4f;
constexpr float kThinLineWidth = 1;

constexpr int kBeadPixels = 24;
constexpr float kPointDiameter = 20;
constexpr float kBeadDiameter = 12;
constexpr float kBeadSpacing = 20;
constexpr float kThreadWidth = 3.5f;

// The clamp comes before the cast, so a share outside 0 to 1 saturates instead of wrapping round.
// The bead's flat middle and empty corners depend on this.
std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * kOpaque));
}

/// A strength below 1 both darkens the colour and lets the ground show through.
Paint paintOf(const b2Color& color, float strength = 1) {
    return {{toByte(color.r * strength), toByte(color.g * strength), toByte(color.b * strength)},
            toByte(strength)};
}

/// A white disc in a dark, translucent rim, both with smooth edges.
Image beadImage() {
    constexpr float kRadius = kBeadPixels / 2.0f;
    Image image{kBeadPixels, kBeadPixels, false,
                std::vector<std::uint8_t>(kBeadPixels * kBeadPixels * Image::kChannels)};
    for (int y = 0; y < kBeadPixels; ++y) {
        for (int x = 0; x < kBeadPixels; ++x) {
            // The distance inward from the disc's edge, taken at the pixel's centre; it is
            // negative in the corners of the image.
            const float inset = kRadius - (Vec2(x + 0.5, y + 0.5) - Vec2(kRadius, kRadius)).length();
            // Opacity rises over the outer 4 pixels, but the light only from 2 to 4, which leaves
            // the dark rim. At an inset of 3 the light is a half and the opacity three quarters.
            const std::uint8_t light = toByte((inset - 2) / 2);
            std::ranges::copy(std::array{light, light, light, toByte(inset / 4)}, image.at(x, y));
        }
    }
    return image;
}

std::array<b2Vec2, kCircleSegments> circle(b2Vec2 center, float radius) {
    std::array<b2Vec2, kCircleSegments> corners;
    // The corners lie 22.5 degrees apart. The first is not repeated at the end, because
    // DrawPolygon closes the ring itself.
    for (int i = 0; i < kCircleSegments; ++i)
        corners[i] = center + radius * b2Rot(kSegmentAngle * static_cast<float>(i)).GetXAxis();
    return corners;
}

} // namespace

GLESDebugDraw::GLESDebugDraw(float ratio) : m_bead(std::make_shared<Texture>(beadImage())), m_ratio(ratio) {}

void GLESDebugDraw::drawThinLine(b2Vec2 from, b2Vec2 to, const b2Color& color) {
    m_renderer->drawLine(scaled(from), scaled(to), kThinLineWidth, paintOf(color));
}

void GLESDebugDraw::drawBead(Vec2 center, float diameter, const b2Color& color) {
    m_renderer->drawPicture(m_bead, {{}, m_bead->size()}, Rect::around(center, {diameter, diameter}),
                            paintOf(color));
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    const Vec2 start = scaled(from);
    const Vec2 end = scaled(to);
    const float length = (end - start).length();
    // Points that coincide give no direction, and the division below would be by zero.
    if (length == 0)
        return;

    // The thread is the bead's middle column drawn out, which gives it smooth edges.
    const Vec2 along = (end - start) / length;
    const Vec2 side = Vec2(-along.y, along.x) * (kThreadWidth / 2);
    const Vec2 top(kBeadPixels / 2, 0);
    const Vec2 bottom(kBeadPixels / 2, kBeadPixels);
    m_renderer->drawQuad(
        m_bead, {{{start - side, top}, {end - side, top}, {end + side, bottom}, {start + side, bottom}}},
        paintOf(color));
    // Beads are strung from the far end back, so that end has one at any length. A length of 50
    // puts them at 50, 30 and 10; the start itself gets none.
    for (float way = length; way > 0; way -= kBeadSpacing)
        drawBead(start + along * way, kBeadDiameter, color);
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float, const b2Color& color) {
    drawBead(scaled(point), kPointDiameter, color);
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    for (int i = 0; i < count; ++i)
        drawThinLine(vertices[i], vertices[(i + 1) % count], color);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    std::vector<Vec2> corners;
    for (const b2Vec2 vertex : std::span(vertices, count))
        corners.push_back(scaled(vertex));
    // The fill goes first, at half strength, so that the full-strength outline lies on top of it.
    m_renderer->fillPolygon(corners, paintOf(color, 0.5f));
    DrawPolygon(vertices, count, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // The corners are a temporary, which lives until this call returns; the pointer must not be
    // kept beyond it.
    DrawPolygon(circle(center, radius).data(), kCircleSegments, color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                    const b2Color& color) {
    DrawSolidPolygon(circle(center, radius).data(), kCircleSegments, color);
    // The spoke along the axis shows how far the circle has turned.
    drawThinLine(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    drawThinLine(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    drawThinLine(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void GLESDebugDraw::DrawAABB(const b2AABB& box, const b2Color& color) {
    const b2Vec2 low = box.lowerBound;
    const b2Vec2 high = box.upperBound;
    // The corners go round the box in order, since DrawPolygon joins neighbours; any other order
    // would draw diagonals.
    const b2Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    DrawPolygon(corners, std::ssize(corners), color);
}
