#pragma once

#include "core/Geometry.h"
#include "core/Handle.h"
#include "render/Image.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

enum class Align { Left, Center, Right };

/// One of the machine's TrueType fonts.
class Typeface {
public:
    /// The installed font most like `family` among those that cover Chinese; null when there is no font at
    /// all.
    static Typeface* find(const std::string& family);

    /// Starts reading the machine's font list in the background, which would otherwise stall the first label.
    static void prepare();

    /// White text on a transparent ground, as high as its lines. With a `box`, lines wrap at its width and
    /// those that fall below it are left out; without, the picture is as wide as the longest line.
    Image render(const std::string& text, float size, Size box, Align align);

private:
    struct Line {
        std::u32string text;
        int width = 0;
    };

    static void closeLibrary(FT_LibraryRec_* library);
    static void closeFace(FT_FaceRec_* face);

    int advance(char32_t character);
    std::vector<Line> breakLines(const std::u32string& text, int maxWidth, size_t maxLines);
    void stamp(char32_t character, int penX, int baseline, Image& image);

    Handle<FT_LibraryRec_, closeLibrary> m_library;
    Handle<FT_FaceRec_, closeFace> m_face;
};

} // namespace engine
