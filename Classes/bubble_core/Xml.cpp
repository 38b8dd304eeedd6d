#include "Xml.h"

#include "core/Log.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace xml {

namespace {

/// Just past the end of the first `mark` from `from` on; the end of `text` when there is none.
size_t pastMark(std::string_view text, size_t from, std::string_view mark) {
    const size_t found = text.find(mark, from);
    return found == std::string_view::npos ? text.size() : found + mark.size();
}

/// Where the tag that begins before `from` ends: at its '>', or at a '<' that begins another, unless quoted.
size_t tagEnd(std::string_view text, size_t from, bool isQuoted) {
    char quote = 0;
    for (size_t at = from; at < text.size(); ++at) {
        const char character = text[at];
        if (quote)
            quote = character == quote ? 0 : quote;
        else if (isQuoted && (character == '"' || character == '\''))
            quote = character;
        else if (character == '>' || character == '<')
            return at;
    }
    return text.size();
}

/// Whether no element of `text` lies deeper than `deepest`, found without recursing. A doubtful tag counts
/// as an opening one, so that a text never seems shallower than the parser would make it.
bool isShallow(std::string_view text, int deepest) {
    int depth = 0;
    for (size_t at = text.find('<'); at < text.size(); at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = pastMark(text, at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = pastMark(text, at, "]]>");
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            at = pastMark(text, at, ">");
        } else if (rest.starts_with("</")) {
            depth = std::max(depth - 1, 0);
            at = tagEnd(text, at + 2, false);
        } else {
            if (++depth > deepest)
                return false;
            at = tagEnd(text, at + 1, true);
            if (at < text.size() && text[at] == '>' && text[at - 1] == '/')
                --depth;
        }
    }
    return true;
}

} // namespace

TiXmlElement* parse(TiXmlDocument& document, const std::string& text, int deepest) {
    // The parser recurses once for each level of nesting, so a damaged file nested thousands deep would
    // overrun a small stack. None of our formats needs more than a few levels.
    if (!isShallow(text, deepest)) {
        engine::logLine("a file nested deeper than %d levels is refused", deepest);
        return nullptr;
    }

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
