#pragma once

#include "core/Geometry.h"

/// The corners, the middles of the edges and the centre of what the screen shows, in design units.
class VisibleRect {
public:
    static engine::Rect getVisibleRect();

    static engine::Vec2 left() { return at(0, 0.5f); }
    static engine::Vec2 right() { return at(1, 0.5f); }
    static engine::Vec2 top() { return at(0.5f, 1); }
    static engine::Vec2 bottom() { return at(0.5f, 0); }
    static engine::Vec2 center() { return at(0.5f, 0.5f); }
    static engine::Vec2 leftTop() { return at(0, 1); }
    static engine::Vec2 rightTop() { return at(1, 1); }
    static engine::Vec2 leftBottom() { return at(0, 0); }
    static engine::Vec2 rightBottom() { return at(1, 0); }

private:
    /// Asks the director until it has a size to tell.
    static void lazyInit();

    /// The point at these fractions of the width and height.
    static engine::Vec2 at(float across, float up);

    static inline engine::Rect s_visibleRect;
};
