#include "io/SaxParser.h"

#include "core/Handle.h"

#include <expat.h>
#include <string>

namespace engine {

namespace {

struct Reading {
    SaxDelegate& delegate;
    std::string text = {};

    /// The delegate of the reading at `pointer`, once it has been given the text that came before this tag.
    static SaxDelegate& atTag(void* pointer) {
        auto& reading = *static_cast<Reading*>(pointer);
        if (!reading.text.empty())
            reading.delegate.textHandler(reading.text);
        reading.text.clear();
        return reading.delegate;
    }
};

} // namespace

bool parseXml(std::string_view xml, SaxDelegate& delegate) {
    const Handle<XML_ParserStruct, XML_ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        return false;

    Reading reading{delegate};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(
        parser.get(),
        [](void* self, const char* name, const char**) { Reading::atTag(self).startElement(name); },
        [](void* self, const char* name) { Reading::atTag(self).endElement(name); });
    XML_SetCharacterDataHandler(parser.get(), [](void* self, const char* text, int length) {
        static_cast<Reading*>(self)->text.append(text, length);
    });
    return XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
}

} // namespace engine
