/*
 * Turns the XML text of a level into a Level, and base64 text into bytes. readLevel parses the
 * document, checks the two row bounds and hands each SpriteNode to readCell; the first bad cell
 * refuses the whole level. Refusals go through refuse, which logs the reason and yields the empty
 * optional.
 */
#include "LevelFile.h"

#include "Xml.h"
#include "core/Log.h"

namespace {

constexpr std::string_view EnCode = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The six bits that a base64 character stands for; -1 for any other character.
int findcode(char character) {
    const size_t index = EnCode.find(character);
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

std::nullopt_t refuse(const std::string& reason) {
    engine::logLine("error: %s", reason.c_str());
    return std::nullopt;
}

std::optional<tagBubble> readCell(TiXmlElement& element, int topRow) {
    const auto parts = xml::children(element);
    // The parts are told apart by position, not by name: row, column, then the list of flags.
    // Further children are ignored.
    if (parts.size() < 3 || !xml::textIn(parts[0]) || !xml::textIn(parts[1]))
        return refuse("a cell lacks its row, its column or its flags");

    tagBubble cell{{*xml::numberIn(parts[0]), *xml::numberIn(parts[1])}};
    if (!cell.isInGrid() || cell.row > topRow)
        return refuse("a cell lies outside the grid or above the top row");

    for (const TiXmlElement* flag : xml::children(*parts[2], "Flag")) {
        const auto code = xml::numberIn(flag);
        if (!code || code == kCeiling)
            return refuse("a flag is empty or names the ceiling");
        cell.flags.push_back(*code);
    }
    return cell;
}

} // namespace

std::optional<Level> readLevel(const std::string& text) {
    TiXmlDocument document;
    std::string fault;
    TiXmlElement* root = xml::parse(document, text, kLevelFormat, &fault);
    if (!root)
        return refuse(fault);

    const auto lowestRow = xml::numberIn(root->FirstChildElement("MinCol"));
    const auto topRow = xml::numberIn(root->FirstChildElement("MaxCol"));
    if (!lowestRow || !topRow)
        return refuse("the level lacks MinCol or MaxCol");
    // With 58 as the top row, row 59 stays free for the ceiling; 59 is refused.
    if (*lowestRow < 0 || *lowestRow > *topRow || *topRow < 1 || *topRow >= kGridRows - 1)
        return refuse("the level's rows do not fit the grid");

    Level level{*lowestRow, *topRow, {}};
    for (TiXmlElement* element : xml::children(*root, "SpriteNode")) {
        const auto cell = readCell(*element, *topRow);
        if (!cell)
            return std::nullopt;
        level.cells.push_back(*cell);
    }
    return level;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return refuse("the base64 text is cut short");
    // Only padding at the end is taken off; an equals sign elsewhere is refused below, as it is
    // not in the alphabet. "TQ==" leaves two characters, or 12 bits: one byte, and four bits that
    // are dropped.
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const int code = findcode(character);
        if (code < 0)
            return refuse("the text is not base64");
        bits = bits << 6 | code;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast drops the bits of earlier bytes. For "TW", 19 and 22 make 1238, and
            // shifting out the four spare bits gives 77, "M".
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}
