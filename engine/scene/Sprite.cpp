/*
 * Turns the chosen part of a picture into textured quads. Two spaces meet here: m_textureRect and
 * the frame's ink count y downwards from the picture's top, while the sprite's own space counts y
 * upwards. inkBox leads from the first to the second, and texelAt leads back and on into the
 * texture. Both need a frame, so draw and drawWithin check m_frame before they call them.
 */
#include "scene/Sprite.h"

#include "render/FrameCache.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {

namespace {

/// The part of a convex polygon where `depth` is not negative.
template <class Depth>
std::vector<Vec2> cut(const std::vector<Vec2>& polygon, Depth depth) {
    std::vector<Vec2> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        // One pass of Sutherland-Hodgman clipping: corners with a depth of 0 or more stay, and an
        // edge that changes sides adds the point where it crosses.
        if (depth(from) >= 0)
            kept.push_back(from);
        // Depths 3 and -1 give 3 / (3 + 1) = 0.75, three quarters of the way along the edge. The
        // signs differ here, so the divisor is not zero.
        if ((depth(from) >= 0) != (depth(to) >= 0))
            kept.push_back(mix(from, to, depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

} // namespace

Sprite::Sprite(FramePtr frame) {
    setAnchor({0.5f, 0.5f});
    setFrame(std::move(frame));
}

Sprite* Sprite::plain(Size size, Color color, int opacity) {
    Sprite* sprite = create();
    // This has to follow create(), whose null frame has set the size to zero.
    sprite->setTextureRect({{}, size});
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    return sprite;
}

Sprite* Sprite::fromFrame(const std::string& name) {
    return make<Sprite>(FrameCache::shared().get(name));
}

Sprite* Sprite::fromFile(const std::string& name) {
    return make<Sprite>(TextureCache::shared().picture(name));
}

void Sprite::setFrame(FramePtr frame) {
    m_frame = std::move(frame);
    setTextureRect({{}, m_frame ? m_frame->size : Size()});
}

void Sprite::setFrame(const std::string& name) {
    setFrame(FrameCache::shared().get(name));
}

void Sprite::setFile(const std::string& name) {
    setFrame(TextureCache::shared().picture(name));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setSize(rect.size());
}

std::optional<Appearance> Sprite::appearance() const {
    return Appearance{Appearance::Kind::Picture, m_frame ? m_frame->name : ""};
}

void Sprite::draw(Renderer& renderer) {
    if (!m_frame) {
        renderer.fillRect({{}, m_textureRect.size()}, paint());
        return;
    }
    // A frame without a texture draws nothing, unlike no frame at all, which fills the rectangle.
    if (!m_frame->texture)
        return;
    const Rect box = inkBox();
    const auto corner = [&](float x, float y) { return Renderer::Corner{{x, y}, texelAt({x, y})}; };
    renderer.drawQuad(m_frame->texture,
                      {corner(box.x, box.y), corner(box.right(), box.y), corner(box.right(), box.top()),
                       corner(box.x, box.top())},
                      paint(), m_frame->opaque);
}

// Takes its colour from `paint`, not from the sprite's own paint(), so another node can draw this
// picture as its own.
void Sprite::drawWithin(Renderer& renderer, std::span<const Vec2> convex, const Paint& paint) const {
    if (!m_frame || !m_frame->texture)
        return;
    const Rect box = inkBox();
    std::vector<Vec2> shown(convex.begin(), convex.end());
    shown = cut(shown, [&](Vec2 point) { return point.x - box.x; });
    shown = cut(shown, [&](Vec2 point) { return point.y - box.y; });
    shown = cut(shown, [&](Vec2 point) { return box.right() - point.x; });
    shown = cut(shown, [&](Vec2 point) { return box.top() - point.y; });

    const auto corner = [&](size_t index) { return Renderer::Corner{shown[index], texelAt(shown[index])}; };
    // A fan of triangles from corner 0, each a quad with its last corner doubled. Five corners
    // give 0-1-2, 0-2-3 and 0-3-4; fewer than three give nothing.
    for (size_t next = 2; next < shown.size(); ++next)
        renderer.drawQuad(m_frame->texture, {corner(0), corner(next - 1), corner(next), corner(next)}, paint);
}

Rect Sprite::inkBox() const {
    const Rect ink = m_frame->ink.overlap(m_textureRect);
    // With a texture rect at (10, 20) of 100 x 50 and ink at (30, 30) of 40 x 20, the ink's centre
    // (50, 40) becomes (40, 30). A horizontal flip then moves it to (60, 30).
    const Vec2 center(ink.center().x - m_textureRect.x, m_textureRect.top() - ink.center().y);
    return Rect::around(mirrored(center), ink.size());
}

Vec2 Sprite::mirrored(Vec2 point) const {
    // Mirroring twice gives the point back, so the same function serves inkBox and its reverse,
    // texelAt.
    return {m_flipX ? m_textureRect.width - point.x : point.x,
            m_flipY ? m_textureRect.height - point.y : point.y};
}

Vec2 Sprite::texelAt(Vec2 point) const {
    const Vec2 unflipped = mirrored(point);
    const Vec2 inPicture(m_textureRect.x + unflipped.x, m_textureRect.top() - unflipped.y);
    return inPicture - m_frame->ink.origin() + m_frame->place;
}

} // namespace engine
