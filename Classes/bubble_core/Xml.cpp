#include "Xml.h"

#include <algorithm>
#include <climits>

namespace xml {

TiXmlElement* parse(TiXmlDocument& document, const std::string& text) {
    // The parser recurses, so the number of tags bounds its depth. The fullest level has fewer than this.
    constexpr int kMostTags = 10000;
    if (std::ranges::count(text, '<') > kMostTags)
        return nullptr;

    // It also steps over a multi-byte character unseen, and so past the end of a text cut off inside one.
    const std::string padded = text + std::string(3, '\0');

    TiXmlBase::SetCondenseWhiteSpace(false);
    document.Clear();
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return document.Error() ? nullptr : document.RootElement();
}

std::string print(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

std::vector<TiXmlElement*> children(TiXmlElement& parent, const char* name) {
    std::vector<TiXmlElement*> found;
    for (TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!name || child->ValueStr() == name)
            found.push_back(child);
    }
    return found;
}

int number(const char* text) {
    return text ? static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 10), INT_MIN, INT_MAX)) : 0;
}

std::optional<int> numberIn(const TiXmlElement* element) {
    if (!element || !element->GetText())
        return std::nullopt;
    return number(element->GetText());
}

void setNumber(TiXmlElement& element, int value) {
    element.Clear();
    element.InsertEndChild(TiXmlText(std::to_string(value)));
}

} // namespace xml
