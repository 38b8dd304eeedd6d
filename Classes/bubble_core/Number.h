#pragma once

#include "scene/Sprite.h"

#include <array>

/// Which part of a `Number` lies on its position.
enum class NUMBER_ALIGNMENT { Left, Right, Center };

/// A number drawn with one picture file for each character. Its colour and opacity pass to them.
class Number : public engine::Node {
public:
    static Number* create() { return engine::makeInitialized<Number>(); }

    /// A label that is set up and shows `value`.
    static Number* create(const char* key, int value, NUMBER_ALIGNMENT alignment, float offsetX = 0);

    bool init();

    /// The key "source/g" draws 7 with "source/g7.png" and a point with "source/gp.png". Until it has a key,
    /// the label ignores numbers and alignments.
    void setKeyName(const char* key);

    /// From the next layout on, characters overlap by this fraction of a digit's width.
    void setOffsetX(float offsetX) { m_offsetX = offsetX; }
    void setAlignment(NUMBER_ALIGNMENT alignment);

    /// Shows the first 14 characters.
    void setNumber(const std::string& text);
    void setNumber(int value) { setNumber(std::to_string(value)); }
    void setNumber(float value);

    const std::string& text() const { return m_text; }

private:
    static constexpr size_t kMostCharacters = 14;

    void updateNumber();
    void leftUpdate() { showNumber(m_digitWidth / 2); }
    void rightUpdate() { showNumber(-(m_digitWidth / 2 + span())); }
    void centerUpdate() { showNumber(-span() / 2); }

    /// The distance from one character's centre to the next one's, and from the first to the last.
    float step() const { return m_digitWidth * (1 - m_offsetX); }
    float span() const { return (static_cast<float>(m_text.size()) - 1) * step(); }

    /// Places the characters' centres from `x` on.
    void showNumber(float x);

    std::array<engine::Sprite*, kMostCharacters> m_digits{};
    std::string m_keyName;
    std::string m_text;
    NUMBER_ALIGNMENT m_alignment = NUMBER_ALIGNMENT::Left;
    float m_digitWidth = 0;
    float m_offsetX = 0;
    bool m_ready = false;
};
