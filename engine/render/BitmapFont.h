#pragma once

#include "render/Texture.h"

#include <map>

namespace engine {

/// Glyphs drawn beforehand into one picture.
struct BitmapFont {
    struct Glyph {
        Rect texels;
        Vec2 offset; ///< From the pen, at the top of the line, to the glyph's top left; y counts down.
        float advance = 0;
    };

    std::string name;
    TexturePtr texture = {};
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs = {};

    /// The font of a .fnt file in the package, read once. One without glyphs when the file is missing.
    static std::shared_ptr<const BitmapFont> load(const std::string& name);

    /// Reads the `common`, `page` and `char` lines of the .fnt file `name`.
    static BitmapFont parse(const std::string& name, const std::string& text);

    /// The font of a picture that holds equal cells, row by row, for the characters from `first` on.
    static BitmapFont fromGrid(const std::string& picture, Size cell, char first);
};

} // namespace engine
