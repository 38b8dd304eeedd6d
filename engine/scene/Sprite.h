#pragma once

#include "render/Frame.h"
#include "scene/Node.h"

#include <span>

namespace engine {

/// A picture, anchored at its centre. Without a frame it is a plain rectangle in its colour.
class Sprite : public Node {
public:
    explicit Sprite(FramePtr frame = nullptr);

    /// A sprite without picture or size.
    static Sprite* create() { return make<Sprite>(); }

    /// A plain rectangle.
    static Sprite* plain(Size size, Color color, int opacity);

    /// A frame of a loaded sheet. A missing one is reported and shows nothing.
    static Sprite* fromFrame(const std::string& name);

    /// A picture file of the package, or one at a full path. A missing one is reported and shows nothing.
    static Sprite* fromFile(const std::string& name);

    /// Each of these shows the whole picture and takes its untrimmed size.
    void setFrame(FramePtr frame);
    void setFrame(const std::string& name);
    void setFile(const std::string& name);
    const FramePtr& frame() const { return m_frame; }

    /// Shows only `rect` of the picture, counted from the picture's own top left, and takes its size.
    void setTextureRect(const Rect& rect);
    const Rect& textureRect() const { return m_textureRect; }

    /// Mirrors the picture, not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }

    std::optional<Appearance> appearance() const override;

    /// Draws what lies inside a convex polygon, given in the sprite's own space.
    void drawWithin(Renderer& renderer, std::span<const Vec2> convex, const Paint& paint) const;

protected:
    void draw(Renderer& renderer) override;

private:
    /// Where the picture has ink, in the sprite's own space.
    Rect inkBox() const;
    Vec2 mirrored(Vec2 point) const;
    Vec2 texelAt(Vec2 point) const;

    FramePtr m_frame;
    Rect m_textureRect;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
