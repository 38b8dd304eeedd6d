/*
 * Converts between UTF-8 bytes and code points. Decoding never fails: it consumes at least one
 * byte per round and puts a replacement character where a sequence is broken.
 */
#include "core/Utf8.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

    std::u32string points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The count of leading one bits is the sequence length; 0 means ASCII, and 1 a stray
        // continuation byte, refused below.
        const int length = std::countl_one(lead);
        if (length == 0) {
            points += lead;
            continue;
        }
        char32_t point = lead & (0x7F >> length);
        int taken = 1;
        // Stops before a byte that does not continue the sequence, so E2 82 41 yields one
        // replacement and then A.
        for (; taken < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++taken)
            point = point << 6 | (text[at++] & 0x3F);

        // The minimum refuses overlong forms: C0 80 decodes to 0, below 0x80.
        const bool whole = length >= 2 && length <= 4 && taken == length && point >= kLeastOfLength[length];
        const bool isCharacter = point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
        points += whole && isCharacter ? point : kReplacement;
    }
    return points;
}

std::string encodeUtf8(std::u32string_view points) {
    constexpr unsigned char kLeadOfLength[] = {0, 0, 0xC0, 0xE0, 0xF0};

    std::string text;
    for (const char32_t point : points) {
        const int length = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
        // U+00E9 takes two bytes: C0 | 3 gives C3, then 80 | 29 gives A9.
        text += static_cast<char>(kLeadOfLength[length] | point >> 6 * (length - 1));
        for (int left = length - 2; left >= 0; --left)
            text += static_cast<char>(0x80 | (point >> 6 * left & 0x3F));
    }
    return text;
}

} // namespace engine
