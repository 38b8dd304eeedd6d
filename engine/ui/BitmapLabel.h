#pragma once

#include "render/BitmapFont.h"
#include "ui/Label.h"

namespace engine {

/// One line of text in a bitmap font. A character that the font lacks is reported as missing and left out.
class BitmapLabel : public Label {
public:
    BitmapLabel(std::string text, std::shared_ptr<const BitmapFont> font);

    static BitmapLabel* create(std::string text, const std::string& fontFile) {
        return make<BitmapLabel>(std::move(text), BitmapFont::load(fontFile));
    }

private:
    struct PlacedGlyph {
        Rect texels;
        Rect box;
    };

    void layOut() final;
    void draw(Renderer& renderer) override;

    std::shared_ptr<const BitmapFont> m_font;
    std::vector<PlacedGlyph> m_glyphs;
};

} // namespace engine
