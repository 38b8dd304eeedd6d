/*
 * Renders the whole text into one texture in layOut, which draw reuses until the next layout.
 */
#include "ui/TextLabel.h"

#include "render/Renderer.h"

namespace engine {

TextLabel::TextLabel(std::string text, const std::string& font, float fontSize, Size box, Align align)
    : Label(std::move(text)), m_typeface(Typeface::find(font)), m_fontSize(fontSize), m_box(box),
      m_align(align) {
    layOut();
}

void TextLabel::layOut() {
    Image image = m_typeface ? m_typeface->render(text(), m_fontSize, m_box, m_align) : Image();
    // Reads the image's size before the next line moves the image away. Without a typeface the
    // image is empty and just the box counts.
    setSize({m_box.width > 0 ? m_box.width : image.width, m_box.height > 0 ? m_box.height : image.height});
    m_texture = image.pixels.empty() ? nullptr : std::make_shared<Texture>(std::move(image));
}

void TextLabel::draw(Renderer& renderer) {
    if (!m_texture)
        return;
    const Size lines = m_texture->size();
    renderer.drawPicture(m_texture, {{}, lines}, {{0, size().height - lines.height}, lines}, paint());
}

} // namespace engine
