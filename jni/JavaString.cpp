/*
 * Converts between UTF-8 and the UTF-16 units of Java strings by way of whole code points. One
 * direction splits points beyond 16 bits into surrogate pairs, the other joins them again.
 */
#include "JavaString.h"

#include "core/Utf8.h"

#include <vector>

namespace {

constexpr char32_t kFirstOfTwoUnits = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;

bool isSurrogate(jchar unit, jchar kind) {
    // The top six bits tell the kind: D83D and D800 both shift down to 36 hex, DC00 to 37.
    return unit >> kSurrogateBits == kind >> kSurrogateBits;
}

} // namespace

jstring toJava(JNIEnv& java, const std::string& utf8) {
    std::vector<jchar> units;
    for (const char32_t point : engine::decodeUtf8(utf8)) {
        if (point < kFirstOfTwoUnits) {
            units.push_back(static_cast<jchar>(point));
        } else {
            // U+1F600 leaves F600 after the subtraction, whose upper bits 3D give D83D; the low
            // ten bits, 200, give DE00.
            units.push_back(
                static_cast<jchar>(kHighSurrogate + ((point - kFirstOfTwoUnits) >> kSurrogateBits)));
            units.push_back(static_cast<jchar>(kLowSurrogate + point % (1 << kSurrogateBits)));
        }
    }
    return java.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> fromJava(JNIEnv& java, jstring text) {
    if (!text)
        return std::nullopt;
    std::vector<jchar> units(java.GetStringLength(text));
    java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string points;
    for (size_t at = 0; at < units.size(); ++at) {
        char32_t point = units[at];
        // A surrogate without its partner, also one at the very end, stays a point of its own. The
        // increment below skips the low half just used.
        if (at + 1 < units.size() && isSurrogate(units[at], kHighSurrogate) &&
            isSurrogate(units[at + 1], kLowSurrogate))
            point = kFirstOfTwoUnits + ((point - kHighSurrogate) << kSurrogateBits) +
                    (units[++at] - kLowSurrogate);
        points += point;
    }
    return engine::encodeUtf8(points);
}
