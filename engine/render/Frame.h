#pragma once

#include "render/Texture.h"

namespace engine {

/// A named picture within a texture. As in picture files, its rectangles count from the top left.
struct Frame {
    std::string name;
    TexturePtr texture = {}; ///< Null for a frame that shows nothing.
    Size size = {};          ///< Before its transparent margin was trimmed.
    Rect ink = {};           ///< The part of the picture that trimming left.
    Vec2 place = {};         ///< Where that part lies in the texture.
    bool opaque = false;

    static Frame whole(std::string name, const TexturePtr& texture) {
        if (!texture)
            return {std::move(name)};
        return {std::move(name), texture, texture->size(), {{}, texture->size()}, {}, texture->isOpaque()};
    }
};

using FramePtr = std::shared_ptr<const Frame>;

} // namespace engine
