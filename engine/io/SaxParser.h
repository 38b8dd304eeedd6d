#pragma once

#include <limits>
#include <string_view>

namespace engine {

/// Hears an XML document as it is read.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name) = 0;
    virtual void endElement(std::string_view name) = 0;

    /// One attribute of the element that has just started, in the order of the text.
    virtual void attribute(std::string_view /*name*/, std::string_view /*value*/) {}

    /// All the text between two tags, in one piece.
    virtual void textHandler(std::string_view text) = 0;
};

/// Reads UTF-8 `xml` to `delegate`, without recursing however deep it nests. False when it is not
/// well-formed, when it declares an entity, or when an element lies deeper than `deepest`, the root being 1
/// deep: the reading stops there, and the delegate never hears of that element. What came before the fault
/// was delivered.
bool parseXml(std::string_view xml, SaxDelegate& delegate, int deepest = std::numeric_limits<int>::max());

} // namespace engine
