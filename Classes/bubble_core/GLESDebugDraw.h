#pragma once

#include "render/Texture.h"

#include <box2d/box2d.h>

namespace engine {
class Renderer;
}

/// Draws shapes that are given in metres. Points and segments, which players see as the aim line, are a bead
/// and a line strung with smaller ones, whose dark rims let them show on any ground. The rest is thin lines.
class GLESDebugDraw : public b2Draw {
public:
    /// `ratio` is design units per metre.
    explicit GLESDebugDraw(float ratio = 1);

    /// Must come before each pass of drawing.
    void drawOn(engine::Renderer& renderer) { m_renderer = &renderer; }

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

    void drawThinLine(b2Vec2 from, b2Vec2 to, const b2Color& color);
    void drawBead(engine::Vec2 center, float diameter, const b2Color& color);

    engine::Renderer* m_renderer = nullptr;
    engine::TexturePtr m_bead;
    float m_ratio;
};
