/*
 * Turns text into a white picture with transparency: fontconfig chooses the font file, FreeType
 * measures and draws the glyphs. `find` opens each family once and keeps it. `render` sets the
 * pixel size on the face first, because `breakLines`, `advance` and `stamp` all work at the size
 * last set; it then breaks the lines, sizes the image by them and stamps one character after
 * another.
 */
#include "render/Typeface.h"

#include "core/Log.h"
#include "core/Utf8.h"
#include "io/Files.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <future>
#include <map>

#include FT_FREETYPE_H

namespace engine {

namespace {

/// Text beyond this many pixels either way is cut off; every GPU takes a texture of this size.
constexpr int kMaxSide = 2048;
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

using Config = Handle<FcConfig, FcConfigDestroy>;

// The first call starts the reading and later ones share its result, so `match` waits only for
// what `prepare` has not finished.
const std::shared_future<Config>& fontList() {
    static const std::shared_future<Config> list =
        std::async(std::launch::async, [] { return Config(FcInitLoadConfigAndFonts()); });
    return list;
}

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile match(const std::string& family) {
    FcConfig* config = fontList().get().get();
    const Handle<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    const Handle<FcCharSet, FcCharSetDestroy> needed(FcCharSetCreate());
    // The font should cover Latin letters, digits, Chinese characters and full-width punctuation.
    for (const char32_t character : std::u32string_view(U"A0关，"))
        FcCharSetAddChar(needed.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, needed.get());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Fontconfig expects both substitutions before `FcFontMatch`.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Handle<FcPattern, FcPatternDestroy> best(FcFontMatch(config, wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The string belongs to `best`, so it is copied before that pattern is destroyed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(best.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// Lines break after a space and between Chinese characters, but not before their punctuation.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr char32_t kFirstIdeographic = 0x2E80;
    // The space is listed too, so a run of spaces stays together and the break comes after the
    // last.
    if (std::u32string_view(U" ，。！？、：；）》").find(after) != std::u32string_view::npos)
        return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// An even size keeps a centred label on whole pixels.
int evened(int pixels) {
    // 23 becomes 24 and 24 stays; anything negative becomes 0.
    return std::clamp(pixels + pixels % 2, 0, kMaxSide);
}

} // namespace

Typeface* Typeface::find(const std::string& family) {
    // Map nodes do not move, so the pointers handed out stay valid. A family that failed keeps an
    // entry without a face: it is not tried again, but is reported at each call.
    static std::map<std::string, Typeface> opened;
    const auto [entry, isNew] = opened.try_emplace(family);
    Typeface& typeface = entry->second;
    if (FT_Library library = nullptr; isNew && FT_Init_FreeType(&library) == 0) {
        typeface.m_library.reset(library);
        const FontFile file = match(family);
        if (FT_Face face = nullptr; FT_New_Face(library, file.path.c_str(), file.index, &face) == 0)
            typeface.m_face.reset(face);
    }
    if (typeface.m_face)
        return &typeface;
    files::reportMissing("font " + family);
    return nullptr;
}

void Typeface::prepare() {
    fontList();
}

Image Typeface::render(const std::string& text, float size, Size box, Align align) {
    FT_Set_Pixel_Sizes(m_face.get(), 0, static_cast<FT_UInt>(std::lround(size)));
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    // Metrics count in 64ths of a pixel, and the descender is negative: 1152 and -320 give an
    // ascent of 18 and a line height of 18 + 5 = 23.
    const int ascent = static_cast<int>(metrics.ascender / 64);
    const int lineHeight = std::max(1, ascent - static_cast<int>(metrics.descender / 64));

    // No height means the largest side. A height of 50 with lines of 23 leaves room for two; at
    // least one line is kept.
    const int maxHeight = box.height > 0 ? evened(static_cast<int>(box.height)) : kMaxSide;
    const int boxWidth = evened(static_cast<int>(box.width));
    const auto lines =
        breakLines(decodeUtf8(text), boxWidth > 0 ? boxWidth : kMaxSide, std::max(1, maxHeight / lineHeight));

    Image image;
    image.width = boxWidth > 0 ? boxWidth : evened(std::ranges::max(lines, {}, &Line::width).width);
    image.height = evened(static_cast<int>(lines.size()) * lineHeight);
    // The new bytes are zero, the transparent ground on which `stamp` raises values.
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * Image::kChannels);

    int baseline = ascent;
    for (const Line& line : lines) {
        // With 40 pixels to spare, a centred line starts at 20 and a right-aligned one at 40. A
        // single character wider than the box makes this negative, and `stamp` cuts off what lies
        // outside.
        const int slack = image.width - line.width;
        int penX = align == Align::Left ? 0 : align == Align::Center ? slack / 2 : slack;
        for (const char32_t character : line.text) {
            stamp(character, penX, baseline, image);
            penX += advance(character);
        }
        baseline += lineHeight;
    }
    return image;
}

void Typeface::closeLibrary(FT_LibraryRec_* library) {
    FT_Done_FreeType(library);
}

// `m_face` is declared after `m_library` and so destroyed before it, as FreeType needs: closing a
// library also frees its faces.
void Typeface::closeFace(FT_FaceRec_* face) {
    FT_Done_Face(face);
}

int Typeface::advance(char32_t character) {
    if (character < U' ' || FT_Load_Char(m_face.get(), character, kLoadFlags) != 0)
        return 0;
    // Rounds to the nearest pixel: 600 units give 9, 610 give 10.
    return static_cast<int>((m_face->glyph->advance.x + 32) / 64);
}

std::vector<Typeface::Line> Typeface::breakLines(const std::u32string& text, int maxWidth, size_t maxLines) {
    std::vector<Line> lines;
    size_t start = 0;
    // Runs at least once, so empty text yields one empty line. A newline at the very end adds no
    // further line.
    do {
        size_t end = start;
        int width = 0;
        size_t breakAt = start;
        int widthAtBreak = 0;
        for (; end < text.size() && text[end] != U'\n'; ++end) {
            if (end > start && mayBreakBetween(text[end - 1], text[end])) {
                breakAt = end;
                widthAtBreak = width;
            }
            const int step = advance(text[end]);
            // The first character of a line is taken whatever its width, or the loop would not
            // advance. With steps of 10 and a width of 30, "ab cd" goes back to the break before
            // "c" and gives "ab ", while "abcd" has no break and is cut after "abc".
            if (width + step > maxWidth && end > start) {
                if (breakAt > start) {
                    end = breakAt;
                    width = widthAtBreak;
                }
                break;
            }
            width += step;
        }
        lines.push_back({text.substr(start, end - start), width});
        // A newline is swallowed; after a wrap the next line starts with the character that did
        // not fit or followed the break.
        start = end < text.size() && text[end] == U'\n' ? end + 1 : end;
    } while (start < text.size() && lines.size() < maxLines);
    return lines;
}

void Typeface::stamp(char32_t character, int penX, int baseline, Image& image) {
    if (character < U' ' || FT_Load_Char(m_face.get(), character, kLoadFlags | FT_LOAD_RENDER) != 0)
        return;
    // Index 0 is the font's sign for a missing character, which is still drawn.
    if (FT_Get_Char_Index(m_face.get(), character) == 0)
        files::reportMissing(formatted("glyph U+%04X", static_cast<unsigned>(character)));
    const FT_GlyphSlotRec& glyph = *m_face->glyph;
    for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
            const int x = penX + glyph.bitmap_left + column;
            // `bitmap_top` counts upwards from the baseline but rows count downwards: baseline 18
            // and top 12 put row 0 at y = 6.
            const int y = baseline - glyph.bitmap_top + row;
            if (x < 0 || x >= image.width || y < 0 || y >= image.height)
                continue;
            const std::uint8_t coverage = glyph.bitmap.buffer[row * glyph.bitmap.pitch + column];
            // Equal channels make white premultiplied by its coverage; the maximum keeps a glyph's
            // empty edge from erasing its neighbour.
            std::fill_n(image.at(x, y), Image::kChannels, std::max(coverage, *image.at(x, y)));
        }
    }
}

} // namespace engine
