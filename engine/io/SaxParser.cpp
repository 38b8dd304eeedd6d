#include "io/SaxParser.h"

#include "core/Handle.h"

#include <algorithm>
#include <expat.h>
#include <string>

namespace engine {

namespace {

struct Reading {
    XML_Parser parser;
    SaxDelegate& delegate;
    const XmlBounds& bounds;
    int depth = 0;
    bool isStopped = false;
    std::string text = {};

    /// The reading at `pointer`; null once it has stopped, since a few call-backs may still come then.
    static Reading* of(void* pointer) {
        auto* reading = static_cast<Reading*>(pointer);
        return reading->isStopped ? nullptr : reading;
    }

    /// Whether the name and value pairs, which end in a null, are few enough.
    bool isWithinAttributes(const char** attributes) const {
        for (int count = 0; *attributes; attributes += 2) {
            if (++count > bounds.attributes)
                return false;
        }
        return true;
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

bool parseXml(std::string_view xml, SaxDelegate& delegate, const XmlBounds& bounds) {
    if (xml.size() > std::min(bounds.bytes, size_t(std::numeric_limits<int>::max())))
        return false;
    const Handle<XML_ParserStruct, XML_ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        return false;

    Reading reading{parser.get(), delegate, bounds};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(
        parser.get(),
        [](void* self, const char* name, const char** attributes) {
            Reading* reading = Reading::of(self);
            if (!reading)
                return;
            if (++reading->depth > reading->bounds.deepest || !reading->isWithinAttributes(attributes))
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
    // A reference to an entity that is declared nowhere, or after a declaration that was not read, would be
    // skipped without a word: the text read would not be the text written.
    XML_SetSkippedEntityHandler(parser.get(), [](void* self, const char*, int) {
        if (Reading* reading = Reading::of(self))
            reading->stop();
    });
    return XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK &&
           !reading.isStopped;
}

} // namespace engine
