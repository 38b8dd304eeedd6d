#include "Xml.h"

#include "io/SaxParser.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace xml {

namespace {

/// Builds a document from the engine's reader, which does not recurse and never delivers an element deeper
/// than its bound. The tree is therefore no deeper than the format, and so neither is any walk of it, its
/// deletion and its printing included.
class Builder : public engine::SaxDelegate {
public:
    explicit Builder(TiXmlDocument& document) : m_open(&document) {}

    void startElement(std::string_view name) override {
        m_open = m_open->LinkEndChild(new TiXmlElement(std::string(name)));
    }

    void endElement(std::string_view) override { m_open = m_open->Parent(); }

    void attribute(std::string_view name, std::string_view value) override {
        m_open->ToElement()->SetAttribute(std::string(name), std::string(value));
    }

    void textHandler(std::string_view text) override {
        // White space alone lays out the elements; any other text keeps its white space.
        if (!std::ranges::all_of(text, [](unsigned char character) { return std::isspace(character); }))
            m_open->LinkEndChild(new TiXmlText(std::string(text)));
    }

private:
    TiXmlNode* m_open; ///< The element being read, or the document before the root and after it.
};

} // namespace

TiXmlElement* parse(TiXmlDocument& document, const std::string& text, int deepest) {
    document.Clear();
    Builder builder(document);
    if (!engine::parseXml(text, builder, deepest)) {
        document.Clear();
        return nullptr;
    }
    return document.RootElement();
}

std::string print(const TiXmlDocument& document) {
    TiXmlPrinter printer;
    document.Accept(&printer);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + printer.Str();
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
