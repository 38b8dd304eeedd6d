#pragma once

#include "core/Geometry.h"

#include <box2d/box2d.h>

namespace engine {
class Renderer;
}

/// Draws shapes that are given in metres. Lines and points have a dark rim, so that they show on any ground.
class GLESDebugDraw : public b2Draw {
public:
    /// Serves for one pass of drawing. `ratio` is design units per metre.
    explicit GLESDebugDraw(engine::Renderer& renderer, float ratio = 1)
        : m_renderer(renderer), m_ratio(ratio) {}

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;

    /// Every point has the same size.
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    void DrawAABB(const b2AABB& box, const b2Color& color);

private:
    engine::Vec2 scaled(b2Vec2 point) const { return {point.x * m_ratio, point.y * m_ratio}; }

    /// A line with round ends, which is a disc when they meet.
    void stroke(engine::Vec2 from, engine::Vec2 to, float radius, const b2Color& color);

    engine::Renderer& m_renderer;
    float m_ratio;
};
