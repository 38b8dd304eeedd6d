#pragma once

#include <cstddef>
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

    /// All the text between two tags, in one piece; for a delegate that hears markup, between two tags,
    /// comments or processing instructions.
    virtual void textHandler(std::string_view text) = 0;

    /// Whether the delegate is handed the comments and processing instructions, which then part the text
    /// around them.
    virtual bool hearsMarkup() const { return false; }

    /// The text of one comment, between its "<!--" and "-->", where the delegate hears markup.
    virtual void comment(std::string_view /*text*/) {}

    /// One processing instruction, where the delegate hears markup: its target, and what follows the white
    /// space after it up to its "?>".
    virtual void processingInstruction(std::string_view /*target*/, std::string_view /*data*/) {}
};

/// What a reading takes at the most. A file format sets these, so that a file cannot cost more to read than
/// the largest that the format can hold.
struct XmlBounds {
    int deepest = std::numeric_limits<int>::max();    ///< How deep an element may lie, the root being 1 deep.
    int attributes = std::numeric_limits<int>::max(); ///< How many attributes one element may have.
    size_t bytes = std::numeric_limits<int>::max();   ///< How long the text may be.
};

/// Reads UTF-8 `xml` to `delegate`, without recursing however deep it nests. False when it is not
/// well-formed, when its document type declares anything (an entity, an element, an attribute list or a
/// notation) or refers to a parameter entity, when it refers to an entity that is not XML's own, or when it
/// goes past `bounds`: the reading stops at the element that does, and the delegate never hears of that
/// element. A text that is too long is not read at all. What came before the fault was delivered, and
/// `fault`, where given, is told which check failed. The names, attribute values, texts, comments and
/// processing instructions handed on are together never longer than `xml`.
bool parseXml(std::string_view xml, SaxDelegate& delegate, const XmlBounds& bounds = {},
              std::string* fault = nullptr);

} // namespace engine
