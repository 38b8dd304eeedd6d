#pragma once

#include "render/Texture.h"
#include "render/Typeface.h"
#include "ui/Label.h"

namespace engine {

/// A text in one of the machine's fonts; white until given a colour.
class TextLabel : public Label {
public:
    TextLabel(std::string text, const std::string& font, float fontSize, Size box, Align align);

    /// With a `box` the label has that size, and its text wraps and hangs from the top of it.
    /// An empty `font` means the default one.
    static TextLabel* create(std::string text, const std::string& font, float fontSize, Size box = {},
                             Align align = Align::Center) {
        return make<TextLabel>(std::move(text), font, fontSize, box, align);
    }

private:
    void layOut() final;
    void draw(Renderer& renderer) override;

    Typeface* m_typeface;
    float m_fontSize;
    Size m_box;
    Align m_align;
    TexturePtr m_texture;
};

} // namespace engine
