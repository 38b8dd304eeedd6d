/*
 * Places the glyphs of a text once in layOut and draws them from the font's texture until the text
 * changes. The pen starts at 0 and moves on by the advance of each glyph found.
 */
#include "ui/BitmapLabel.h"

#include "core/Log.h"
#include "core/Utf8.h"
#include "io/Files.h"
#include "render/Renderer.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, std::shared_ptr<const BitmapFont> font)
    : Label(std::move(text)), m_font(std::move(font)) {
    layOut();
}

void BitmapLabel::layOut() {
    m_glyphs.clear();
    float penX = 0;
    for (const char32_t character : decodeUtf8(text())) {
        const auto found = m_font->glyphs.find(character);
        if (found == m_font->glyphs.end()) {
            files::reportMissing(
                formatted("%s U+%04X", m_font->name.c_str(), static_cast<unsigned>(character)));
            // The pen stays put, so the next character closes the gap.
            continue;
        }
        const auto& [texels, offset, advance] = found->second;
        // The font's offset counts down from the top of the line: line height 40, offset 5 and
        // glyph height 20 put the lower edge at 15.
        const Vec2 corner(penX + offset.x, m_font->lineHeight - offset.y - texels.height);
        m_glyphs.push_back({texels, {corner, texels.size()}});
        penX += advance;
    }
    setSize({penX, m_font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer) {
    if (!m_font->texture)
        return;
    for (const auto& [texels, box] : m_glyphs)
        renderer.drawPicture(m_font->texture, texels, box, paint());
}

} // namespace engine
