#pragma once

// What the level and progress files share on top of TinyXML.

#include "io/SaxParser.h"

#include <optional>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace xml {

/// Fills `document` and returns its root; null, with `document` empty, unless `text` is well formed XML that
/// declares no entity, refers to none but XML's own and keeps within the bounds of its `format`. Whatever the
/// text, the reading stops at those bounds and does not recurse, so its cost grows with the text's length
/// alone and the tree is no deeper than the format. A byte that is no character of UTF-8 XML reads as U+FFFD.
/// Texts keep their white space, and comments and processing instructions within the root are kept, the
/// latter as unknown nodes; white space alone in an element that holds elements and no other text lays them
/// out and is dropped, as are the document type and what lies outside the root. `fault`, where given, is
/// told why a text is refused.
TiXmlElement* parse(TiXmlDocument& document, const std::string& text, const engine::XmlBounds& format,
                    std::string* fault = nullptr);

/// The text of `document`, headed by the declaration that it is UTF-8, which `parse` reads back to the same
/// names, attributes and texts. Everywhere '&' and '<' are escaped, and a carriage return as "&#13;"; in a
/// text also the '>' of a "]]>", and in an attribute value, which is written in double quotes, '"', a line
/// break and a tab. An element that holds elements and no text has each child on a line of its own.
std::string print(const TiXmlDocument& document);

/// The bytes that `node` takes in what `print` writes of its document, with the line break and indent before
/// it where its parent is laid out.
size_t printedRoom(const TiXmlNode& node);

/// The bytes that `attribute` takes in what `print` writes of its document.
size_t printedRoom(const TiXmlAttribute& attribute);

/// The child elements in order: all of them, or those of one name.
std::vector<TiXmlElement*> children(TiXmlElement& parent, const char* name = nullptr);

/// The decimal number that `text` begins with; 0 when it begins with none or is null.
int number(const char* text);

/// The texts of an element, joined: its comments are read past. Nothing when the element or its text is
/// missing.
std::optional<std::string> textIn(const TiXmlElement* element);

/// The number in an element's text; nothing when the element or its text is missing.
std::optional<int> numberIn(const TiXmlElement* element);

/// Replaces the content of `element`.
void setNumber(TiXmlElement& element, int value);

} // namespace xml
