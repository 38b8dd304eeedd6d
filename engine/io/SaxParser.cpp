#include "io/SaxParser.h"

#include "core/Handle.h"

#include <expat.h>
#include <string>

namespace engine {

namespace {

struct Reading {
    XML_Parser parser;
    SaxDelegate& delegate;
    int deepest;
    int depth = 0;
    bool isStopped = false;
    std::string text = {};

    /// The reading at `pointer`; null once it has stopped, since a few call-backs may still come then.
    static Reading* of(void* pointer) {
        auto* reading = static_cast<Reading*>(pointer);
        return reading->isStopped ? nullptr : reading;
    }

    void stop() {
        isStopped = true;
        XML_StopParser(parser, XML_FALSE);
    }

    /// The delegate, once it has been given the text that came before this tag.
    SaxDelegate& atTag() {
        if (!text.empty())
            delegate.textHandler(text);
        text.clear();
        return delegate;
    }
};

} // namespace

bool parseXml(std::string_view xml, SaxDelegate& delegate, int deepest) {
    const Handle<XML_ParserStruct, XML_ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser || xml.size() > size_t(std::numeric_limits<int>::max()))
        return false;

    Reading reading{parser.get(), delegate, deepest};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(
        parser.get(),
        [](void* self, const char* name, const char** attributes) {
            Reading* reading = Reading::of(self);
            if (!reading)
                return;
            if (++reading->depth > reading->deepest)
                return reading->stop();
            reading->atTag().startElement(name);
            for (; *attributes; attributes += 2)
                reading->delegate.attribute(attributes[0], attributes[1]);
        },
        [](void* self, const char* name) {
            if (Reading* reading = Reading::of(self)) {
                --reading->depth;
                reading->atTag().endElement(name);
            }
        });
    XML_SetCharacterDataHandler(parser.get(), [](void* self, const char* text, int length) {
        if (Reading* reading = Reading::of(self))
            reading->text.append(text, length);
    });
    // An entity can stand for others, and they for more: none of our files declares one.
    XML_SetEntityDeclHandler(parser.get(), [](void* self, const char*, int, const char*, int, const char*,
                                              const char*, const char*, const char*) {
        if (Reading* reading = Reading::of(self))
            reading->stop();
    });
    return XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK &&
           !reading.isStopped;
}

} // namespace engine
