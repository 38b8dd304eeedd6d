#pragma once

#include "core/Geometry.h"

namespace engine {

/// How the design area lies on the host's surface: whole, as large as it fits, centred between bars.
struct Viewport {
    Size surface; ///< In pixels.
    Size design;

    /// The design area, in design units.
    Rect visibleRect() const { return {{}, design}; }

    /// The design area, in whole pixels from the surface's bottom left.
    Rect area() const {
        if (visibleRect().isEmpty())
            return {};
        const float scale = std::min(surface.width / design.width, surface.height / design.height);
        const Size fitted(std::round(design.width * scale), std::round(design.height * scale));
        return {{std::floor((surface.width - fitted.width) / 2),
                 std::floor((surface.height - fitted.height) / 2)},
                fitted};
    }

    /// The map from design units to pixels.
    Transform fitting() const {
        const Rect pixels = area();
        if (pixels.isEmpty())
            return {};
        return {{pixels.width / design.width, 0}, {0, pixels.height / design.height}, pixels.origin()};
    }

    Rect toPixels(const Rect& rect) const { return fitting().bounds(rect); }

    /// The design point under a pixel that counts from the top left, as hosts report touches.
    Vec2 fromTouch(Vec2 pixel) const { return fitting().undo({pixel.x, surface.height - pixel.y}); }
};

} // namespace engine
