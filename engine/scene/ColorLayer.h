#pragma once

#include "scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    /// Of the design size unless given another.
    static ColorLayer* create(Color color, int opacity, std::optional<Size> size = std::nullopt);

protected:
    void draw(Renderer& renderer) override;
};

} // namespace engine
