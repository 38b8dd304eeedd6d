#pragma once

#include <string_view>

namespace engine {

/// Hears an XML document as it is read.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    virtual void startElement(std::string_view name) = 0;
    virtual void endElement(std::string_view name) = 0;

    /// All the text between two tags, in one piece.
    virtual void textHandler(std::string_view text) = 0;
};

/// Reads UTF-8 `xml` to `delegate`. False when it is not well-formed; what came before the fault was
/// delivered.
bool parseXml(std::string_view xml, SaxDelegate& delegate);

} // namespace engine
