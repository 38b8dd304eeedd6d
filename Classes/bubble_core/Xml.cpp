#include "Xml.h"

#include "core/Log.h"
#include "io/SaxParser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <tuple>

namespace xml {

namespace {

bool isBlank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char character) { return std::isspace(character); });
}

/// Builds a document from the engine's reader, which does not recurse and never delivers an element deeper
/// than its bound. The tree is therefore no deeper than the format, and so neither is any walk of it, its
/// deletion and its printing included.
class Builder : public engine::SaxDelegate {
public:
    explicit Builder(TiXmlDocument& document) : m_open(&document) {}

    void startElement(std::string_view name) override {
        m_open = m_open->LinkEndChild(new TiXmlElement(std::string(name)));
    }

    void endElement(std::string_view) override {
        dropLayout(*m_open->ToElement());
        m_open = m_open->Parent();
    }

    void attribute(std::string_view name, std::string_view value) override {
        m_open->ToElement()->SetAttribute(std::string(name), std::string(value));
    }

    bool hearsMarkup() const override { return true; }

    void comment(std::string_view text) override {
        // Those outside the root, as in its document type, are dropped with it.
        if (m_open->ToElement())
            m_open->LinkEndChild(new TiXmlComment(std::string(text).c_str()));
    }

    /// TinyXML has no node of its own for one, and keeps it as an unknown tag, whose value is what lies
    /// between its '<' and '>'.
    void processingInstruction(std::string_view target, std::string_view data) override {
        if (!m_open->ToElement())
            return;
        auto* instruction = new TiXmlUnknown();
        instruction->SetValue("?" + std::string(target) + (data.empty() ? "" : " ") + std::string(data) +
                              "?");
        m_open->LinkEndChild(instruction);
    }

    void textHandler(std::string_view text) override {
        // Outside the root there is white space alone.
        if (m_open->ToElement())
            m_open->LinkEndChild(new TiXmlText(std::string(text)));
    }

private:
    /// White space alone lays out an element that holds elements and no other text, and is dropped there;
    /// anywhere else a text keeps its white space, also one that is white space alone.
    static void dropLayout(TiXmlElement& element) {
        bool holdsElements = false;
        for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
            if (const TiXmlText* run = child->ToText(); run && !isBlank(run->ValueStr()))
                return;
            holdsElements = holdsElements || child->ToElement();
        }
        for (TiXmlNode* child = element.FirstChild(); holdsElements && child;) {
            TiXmlNode* next = child->NextSibling();
            if (child->ToText())
                element.RemoveChild(child);
            child = next;
        }
    }

    TiXmlNode* m_open; ///< The element being read, or the document before the root and after it.
};

/// The length of the character of XML that `text` begins with, in UTF-8; 0 when it begins with none.
size_t characterLength(std::string_view text) {
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const unsigned lead = byte(0);
    const auto [length, least, most] = lead < 0x80   ? std::tuple(1u, 0x0u, 0x7Fu)
                                       : lead < 0xC0 ? std::tuple(0u, 0x0u, 0x0u)
                                       : lead < 0xE0 ? std::tuple(2u, 0x80u, 0x7FFu)
                                       : lead < 0xF0 ? std::tuple(3u, 0x800u, 0xFFFFu)
                                       : lead < 0xF5 ? std::tuple(4u, 0x10000u, 0x10FFFFu)
                                                     : std::tuple(0u, 0x0u, 0x0u);
    unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(at) & 0x3F);
    }
    const bool isAllowed = code >= 0x20
                               ? code < 0xD800 || (code >= 0xE000 && code <= 0xFFFD) || code >= 0x10000
                               : code == '\t' || code == '\n' || code == '\r';
    return length && code >= least && code <= most && isAllowed ? length : 0;
}

/// `text` with each byte that begins no character of XML replaced by U+FFFD. All markup lies below 0x80 and
/// is no control character, so this moves no tag: a damaged byte harms only the text that holds it, as a
/// damaged digit does.
std::string withCharactersMended(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text.substr(at));
        mended += length ? text.substr(at, length) : "\xEF\xBF\xBD";
        at += std::max<size_t>(length, 1);
    }
    return mended;
}

/// Where the text goes, which decides what must be escaped in it.
enum class Place { Text, Attribute };

/// `text` as markup, which reads back as `text`. In a text, a '>' needs escaping only where it would close
/// "]]>", and a carriage return always, since a reading turns it into a line break; in an attribute value,
/// which is written in double quotes, white space other than a space also, since a reading turns it into
/// one.
std::string escaped(std::string_view text, Place place) {
    std::string markup;
    markup.reserve(text.size());
    const bool isAttribute = place == Place::Attribute;
    for (const char character : text) {
        switch (character) {
        case '&': markup += "&amp;"; break;
        case '<': markup += "&lt;"; break;
        case '>': markup += !isAttribute && markup.ends_with("]]") ? "&gt;" : ">"; break;
        case '"': markup += isAttribute ? "&quot;" : "\""; break;
        case '\r': markup += "&#13;"; break;
        case '\n': markup += isAttribute ? "&#10;" : "\n"; break;
        case '\t': markup += isAttribute ? "&#9;" : "\t"; break;
        default: markup += character;
        }
    }
    return markup;
}

void appendAttribute(const TiXmlAttribute& pair, std::string& text) {
    text += " " + pair.NameTStr() + "=\"" + escaped(pair.ValueStr(), Place::Attribute) + "\"";
}

/// Whether the children of `element` are laid out on lines of their own: it holds elements, and no texts.
bool isLaidOut(const TiXmlElement& element) {
    bool holdsElements = false;
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToText())
            return false;
        holdsElements = holdsElements || child->ToElement();
    }
    return holdsElements;
}

void newLine(int indent, std::string& text) {
    text += "\n" + std::string(2 * indent, ' ');
}

void append(const TiXmlElement& element, int depth, std::string& text);

/// Appends `node`, which lies `depth` deep: an element, a text, a comment or a processing instruction.
void appendNode(const TiXmlNode& node, int depth, std::string& text) {
    if (const TiXmlElement* inner = node.ToElement())
        append(*inner, depth, text);
    else if (const TiXmlText* run = node.ToText())
        text += escaped(run->ValueStr(), Place::Text);
    else if (const TiXmlComment* note = node.ToComment())
        text += "<!--" + note->ValueStr() + "-->";
    else if (const TiXmlUnknown* instruction = node.ToUnknown())
        text += "<" + instruction->ValueStr() + ">";
}

/// Appends `element`. One that is laid out has each child on a line of its own, `depth` + 1 deep. The tree
/// is no deeper than its format, and so neither is this recursion.
void append(const TiXmlElement& element, int depth, std::string& text) {
    text += "<" + element.ValueStr();
    for (const TiXmlAttribute* pair = element.FirstAttribute(); pair; pair = pair->Next())
        appendAttribute(*pair, text);
    if (!element.FirstChild()) {
        text += "/>";
        return;
    }
    text += ">";
    const bool laidOut = isLaidOut(element);
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (laidOut)
            newLine(depth + 1, text);
        appendNode(*child, depth + 1, text);
    }
    if (laidOut)
        newLine(depth, text);
    text += "</" + element.ValueStr() + ">";
}

/// How deep `node` lies in its document, the root being 0 deep.
int depthOf(const TiXmlNode& node) {
    int depth = 0;
    for (const TiXmlNode* parent = node.Parent(); parent && parent->ToElement(); parent = parent->Parent())
        ++depth;
    return depth;
}

} // namespace

TiXmlElement* parse(TiXmlDocument& document, const std::string& text, const engine::XmlBounds& format,
                    std::string* fault) {
    document.Clear();
    if (text.size() > format.bytes) {
        if (fault)
            *fault = engine::formatted("it is longer than %zu bytes, the most that its format allows",
                                       format.bytes);
        return nullptr;
    }
    // The bound is on the text as written: a byte that is mended takes three.
    engine::XmlBounds mended = format;
    mended.bytes = std::min(format.bytes, SIZE_MAX / 3) * 3;
    Builder builder(document);
    if (!engine::parseXml(withCharactersMended(text), builder, mended, fault)) {
        document.Clear();
        return nullptr;
    }
    return document.RootElement();
}

std::string print(const TiXmlDocument& document) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (const TiXmlElement* root = document.RootElement())
        append(*root, 0, text);
    return text + "\n";
}

size_t printedRoom(const TiXmlNode& node) {
    std::string text;
    const int depth = depthOf(node);
    if (const TiXmlElement* parent = node.Parent() ? node.Parent()->ToElement() : nullptr;
        parent && isLaidOut(*parent))
        newLine(depth, text);
    appendNode(node, depth, text);
    return text.size();
}

size_t printedRoom(const TiXmlAttribute& attribute) {
    std::string text;
    appendAttribute(attribute, text);
    return text.size();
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

std::optional<std::string> textIn(const TiXmlElement* element) {
    std::optional<std::string> joined;
    for (const TiXmlNode* child = element ? element->FirstChild() : nullptr; child;
         child = child->NextSibling()) {
        if (const TiXmlText* run = child->ToText()) {
            if (!joined)
                joined.emplace();
            joined->append(run->ValueStr());
        }
    }
    return joined;
}

std::optional<int> numberIn(const TiXmlElement* element) {
    const auto text = textIn(element);
    return text ? std::optional(number(text->c_str())) : std::nullopt;
}

void setNumber(TiXmlElement& element, int value) {
    element.Clear();
    element.InsertEndChild(TiXmlText(std::to_string(value)));
}

} // namespace xml
