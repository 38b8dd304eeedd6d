/*
 * Draws a share of a picture by handing convex shapes to Sprite::drawWithin with this node's own
 * paint. The sprite is held but not added as a child, and m_sweep chooses between one rectangle
 * and up to four wedges.
 */
#include "ui/ProgressTimer.h"

namespace engine {

ProgressTimer::ProgressTimer(Sprite* picture) : m_picture(picture) {
    setAnchor({0.5f, 0.5f});
    // Taken once, so a later change of the sprite's size is not followed.
    setSize(picture->size());
}

ProgressTimer* ProgressTimer::bar(Sprite* picture, Vec2 midpoint, Vec2 rate) {
    auto* timer = make<ProgressTimer>(picture);
    timer->m_midpoint = midpoint;
    timer->m_rate = rate;
    return timer;
}

ProgressTimer* ProgressTimer::radial(Sprite* picture, Sweep sweep) {
    auto* timer = make<ProgressTimer>(picture);
    timer->m_sweep = sweep;
    return timer;
}

void ProgressTimer::draw(Renderer& renderer) {
    const float share = m_percentage / 100;
    m_sweep ? drawSweep(renderer, share) : drawBar(renderer, share);
}

void ProgressTimer::drawBar(Renderer& renderer, float share) const {
    // A rate of 0 keeps the full length of its axis. At share 0.25 and rate (1, 0), a 200-wide
    // picture shows 50; a midpoint of 0.5 starts that at x = 75.
    const Size shown(size().width * std::lerp(1.0f, share, m_rate.x),
                     size().height * std::lerp(1.0f, share, m_rate.y));
    const Rect box(
        {(size().width - shown.width) * m_midpoint.x, (size().height - shown.height) * m_midpoint.y}, shown);
    const Vec2 corners[] = {
        {box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
    m_picture->drawWithin(renderer, corners, paint());
}

void ProgressTimer::drawSweep(Renderer& renderer, float share) const {
    // Wedges of at most a quarter turn, long enough to reach past the picture's corners.
    const Vec2 center = size().center();
    // The wedge's outer edge is a straight chord, which at a quarter turn comes as near as 0.71 of
    // the reach; that still clears the corners.
    const float reach = size().width + size().height;
    const auto rim = [&](float turns) {
        const float angle = radians(360 * turns) * (m_sweep == Sweep::Clockwise ? 1 : -1);
        return center + Vec2(std::sin(angle), std::cos(angle)) * reach;
    };
    // Share 0.6 gives three wedges, the last from 0.5 to 0.6 of a turn; share 0 gives none.
    for (int quarter = 0; quarter < share * 4; ++quarter) {
        const Vec2 wedge[] = {center, rim(quarter / 4.0f), rim(std::min(share, (quarter + 1) / 4.0f))};
        m_picture->drawWithin(renderer, wedge, paint());
    }
}

} // namespace engine
