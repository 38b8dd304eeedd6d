/*
 * Shows a text as a row of pictures drawn by a fixed pool of sprites. A new text or alignment
 * leads to updateNumber, which picks the first centre for the alignment, and showNumber lays out
 * the row from there.
 */
#include "Number.h"

#include "Engine.h"

using namespace engine;

Number* Number::create(const char* key, int value, NUMBER_ALIGNMENT alignment, float offsetX) {
    Number* number = create();
    // The key comes first, because the alignment and the number are ignored without it.
    number->setKeyName(key);
    number->setOffsetX(offsetX);
    number->setAlignment(alignment);
    number->setNumber(value);
    return number;
}

bool Number::init() {
    for (Sprite*& digit : m_digits) {
        digit = addChild(Sprite::create());
        digit->setVisible(false);
        digit->inheritParentPaint();
    }
    return true;
}

void Number::setKeyName(const char* key) {
    m_keyName = key;
    // The picture of the zero sets the spacing for every character, the point included.
    m_digitWidth = TextureCache::shared().picture(m_keyName + "0.png")->size.width;
    m_ready = true;
}

void Number::setAlignment(NUMBER_ALIGNMENT alignment) {
    if (!m_ready || alignment == m_alignment)
        return;
    m_alignment = alignment;
    updateNumber();
}

void Number::setNumber(const std::string& text) {
    if (!m_ready)
        return;
    m_text = text.substr(0, kMostCharacters);
    updateNumber();
}

void Number::setNumber(float value) {
    setNumber(formatted("%g", value));
}

void Number::updateNumber() {
    switch (m_alignment) {
    case NUMBER_ALIGNMENT::Left: return leftUpdate();
    case NUMBER_ALIGNMENT::Right: return rightUpdate();
    case NUMBER_ALIGNMENT::Center: return centerUpdate();
    }
}

// For "123" with a width of 20 and no overlap, centring starts at -20; right alignment starts at
// -50, so the last centre is at -10 and its edge at 0.
void Number::showNumber(float x) {
    for (size_t i = 0; i < m_digits.size(); ++i, x += step()) {
        m_digits[i]->setVisible(i < m_text.size());
        if (i >= m_text.size())
            continue;
        m_digits[i]->setFile(m_keyName + (m_text[i] == '.' ? 'p' : m_text[i]) + ".png");
        m_digits[i]->setPosition({x, 0});
    }
}
