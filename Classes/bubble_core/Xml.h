#pragma once

// What the level and progress files share on top of TinyXML.

#include <optional>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace xml {

/// Fills `document` and returns its root; null, with `document` empty, unless `text` is well formed XML that
/// declares no entity and nests its elements at most `deepest` deep, the root being 1 deep. However deep a
/// text nests, the reading stops at that bound and does not recurse. A byte that is no character of UTF-8
/// XML reads as U+FFFD. Texts keep their white space; white space alone between elements, comments and
/// declarations are dropped.
TiXmlElement* parse(TiXmlDocument& document, const std::string& text, int deepest);

/// The text of `document`, headed by the declaration that it is UTF-8, as `parse` reads it.
std::string print(const TiXmlDocument& document);

/// The child elements in order: all of them, or those of one name.
std::vector<TiXmlElement*> children(TiXmlElement& parent, const char* name = nullptr);

/// The decimal number that `text` begins with; 0 when it begins with none or is null.
int number(const char* text);

/// The number in an element's text; nothing when the element or its text is missing.
std::optional<int> numberIn(const TiXmlElement* element);

/// Replaces the content of `element`.
void setNumber(TiXmlElement& element, int value);

} // namespace xml
