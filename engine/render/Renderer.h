#pragma once

#include "core/Color.h"
#include "render/Texture.h"
#include "render/Viewport.h"

#include <array>
#include <span>
#include <utility>

namespace engine {

/// Draws with OpenGL ES 2. What follows each other with one texture goes out in one call, and so does a quad
/// that covers nothing drawn since an earlier call of its texture. It needs a current GL context for all its
/// life.
class Renderer {
public:
    /// A corner: where it lies, and which pixel of the texture shows there, counted from the top left.
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };
    using Quad = std::array<Corner, 4>;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the surface to black and confines drawing to the design area.
    void beginFrame(const Viewport& viewport);
    void endFrame();

    /// Between frames, does one small piece of what a later frame would otherwise have to wait for.
    void workAhead();

    /// How many GL draw calls the last frame took.
    int drawCalls() const { return m_drawCalls; }

    /// The map from the positions given from now on to the design area.
    void setTransform(const Transform& transform) { m_transform = transform; }

    /// A picture that is drawn upright with one texel to a pixel moves to the nearest whole pixel, which
    /// keeps it sharp and needs no filtering. This turns that off and on, and returns the former setting.
    bool setSubpixel(bool subpixel) { return std::exchange(m_subpixel, subpixel); }

    /// Draws a convex quad; with a null texture, in plain colour. `opaque` promises that the texels are.
    void drawQuad(const TexturePtr& texture, const Quad& quad, const Paint& paint, bool opaque = false);

    /// Draws the `texels` of a texture upright into `box`.
    void drawPicture(const TexturePtr& texture, const Rect& texels, const Rect& box, const Paint& paint);

    void fillRect(const Rect& rect, const Paint& paint);
    void fillPolygon(std::span<const Vec2> convex, const Paint& paint);
    void drawLine(Vec2 from, Vec2 to, float width, const Paint& paint);

    /// Confines drawing to `window`, in design units, within what it was confined to before.
    void pushClip(const Rect& window);
    void popClip();

    /// What has been drawn so far, as a texture of the design area with its bottom row first.
    const TexturePtr& snapshot();

    /// What has been drawn so far, bars included.
    Image readSurface();

private:
    struct Vertex {
        Vec2 position;
        Vec2 coordinate;
        std::array<std::uint8_t, 4> color;
    };

    /// Quads that go out in one draw call.
    struct Batch {
        TexturePtr texture;
        bool blends = true;
        bool filtered = false;
        float area = 0;
        Rect bounds;
        std::vector<Rect> boxes; ///< Of each quad.
        std::vector<Vertex> vertices;
    };

    /// Moves `points` onto whole pixels if that is allowed and then makes texels and pixels coincide.
    bool alignToPixels(std::array<Vec2, 4>& points, const Quad& quad) const;

    /// An area, in design units, that is worth a draw call of its own.
    float largeShare() const;

    /// The waiting batch that a quad in `box` can join without changing what shows, or else a new one.
    Batch& batchFor(const TexturePtr& texture, bool blends, bool filtered, float area, const Rect& box);

    void applyClip();
    void flush();

    unsigned m_program = 0;
    std::array<unsigned, 2> m_buffers{}; ///< Vertices and indices.
    TexturePtr m_white;
    TexturePtr m_snapshot;

    Viewport m_viewport;
    Transform m_fitting;
    Transform m_transform;
    bool m_subpixel = false;
    std::vector<Rect> m_clips; ///< The first is the design area.

    std::vector<Batch> m_batches; ///< The first `m_waiting` are drawn at the next flush, in order.
    size_t m_waiting = 0;
    int m_drawCalls = 0;
    int m_statesRehearsed = 0;
};

} // namespace engine
