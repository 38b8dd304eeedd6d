/*
 * Fills its own rectangle with its colour and opacity; without a given size it keeps the one that
 * `Layer` starts with.
 */
#include "scene/ColorLayer.h"

#include "render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, int opacity, std::optional<Size> size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    layer->setSize(size.value_or(layer->size()));
    return layer;
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fillRect({{}, size()}, paint());
}

} // namespace engine
