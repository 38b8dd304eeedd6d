/*
 * Builds glyph tables, either from the text lines of a .fnt file or by cutting a picture into
 * equal cells. The line readers are lenient: a missing key gives zero or an empty string. Only
 * load keeps its results; parse and fromGrid build a new font at each call.
 */
#include "render/BitmapFont.h"

#include "io/Files.h"
#include "render/TextureCache.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

/// What follows " key=" in `line`.
std::string_view valueOf(std::string_view line, const std::string& key) {
    // The leading space keeps the key "x" from matching the end of a longer name such as "max=".
    // The result runs on to the end of the line, so the callers cut it themselves.
    const size_t at = line.find(' ' + key + '=');
    return at == std::string_view::npos ? "" : line.substr(at + key.size() + 2);
}

int numberOf(std::string_view line, const std::string& key) {
    const std::string_view value = valueOf(line, key);
    int number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

std::string quotedOf(std::string_view line, const std::string& key) {
    const std::string_view value = valueOf(line, key);
    return std::string(value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : "");
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const BitmapFont>> loaded;
    auto& font = loaded[files::fullPath(name)];
    // A missing file is parsed as empty text, and that font without glyphs is kept too, so the
    // file is not looked for again.
    if (!font)
        font = std::make_shared<BitmapFont>(parse(name, files::readAsset(name).value_or("")));
    return font;
}

BitmapFont BitmapFont::parse(const std::string& name, const std::string& text) {
    BitmapFont font{name};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const char* key) { return static_cast<float>(numberOf(line, key)); };
        if (line.starts_with("common ")) {
            font.lineHeight = number("lineHeight");
        } else if (line.starts_with("page ")) {
            font.texture = TextureCache::shared().texture(files::besides(name, quotedOf(line, "file")));
        } else if (line.starts_with("char ")) {
            font.glyphs[numberOf(line, "id")] = {
                {number("x"), number("y"), number("width"), number("height")},
                {number("xoffset"), number("yoffset")},
                number("xadvance")};
        }
    }
    return font;
}

BitmapFont BitmapFont::fromGrid(const std::string& picture, Size cell, char first) {
    BitmapFont font{picture, TextureCache::shared().texture(picture), cell.height};
    if (!font.texture || Rect({}, cell).isEmpty())
        return font;

    const auto columns = static_cast<int>(font.texture->size().width / cell.width);
    const auto rows = static_cast<int>(font.texture->size().height / cell.height);
    for (int index = 0; index < columns * rows; ++index) {
        // With 16 columns of 8 by 10 cells, index 17 lies at (8, 10): the second cell of the
        // second row.
        const Vec2 place(index % columns * cell.width, index / columns * cell.height);
        font.glyphs[first + index] = {{place, cell}, {}, cell.width};
    }
    return font;
}

} // namespace engine
