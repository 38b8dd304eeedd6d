#include "io/SaxParser.h"

#include "core/Handle.h"

#include <algorithm>
#include <cstring>
#include <expat.h>
#include <string>

namespace engine {

namespace {

struct Reading {
    XML_Parser parser;
    SaxDelegate& delegate;
    const XmlBounds& bounds;
    size_t mostHandedOn; ///< Of names, attribute values and text, in bytes.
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

    /// Counts what is handed on to the delegate, and stops the reading once that is more than the text
    /// could hold. False when it has stopped.
    bool handsOn(size_t bytes) {
        if (bytes > mostHandedOn)
            stop();
        else
            mostHandedOn -= bytes;
        return !isStopped;
    }

    /// The delegate, once it has been given the text that came before this tag.
    SaxDelegate& atTag() {
        if (!text.empty())
            delegate.textHandler(text);
        text.clear();
        return delegate;
    }
};

/// Stops the reading at `pointer`, unless it has stopped already.
void stopAt(void* pointer) {
    if (Reading* reading = Reading::of(pointer))
        reading->stop();
}

} // namespace

bool parseXml(std::string_view xml, SaxDelegate& delegate, const XmlBounds& bounds) {
    if (xml.size() > std::min(bounds.bytes, size_t(std::numeric_limits<int>::max())))
        return false;
    const Handle<XML_ParserStruct, XML_ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        return false;

    // Without declarations nothing that the reading hands on is longer than the text it comes from. An
    // element's end hands on again the name that its start did.
    Reading reading{parser.get(), delegate, bounds, xml.size()};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(
        parser.get(),
        [](void* self, const char* name, const char** attributes) {
            Reading* reading = Reading::of(self);
            if (!reading)
                return;
            if (++reading->depth > reading->bounds.deepest || !reading->isWithinAttributes(attributes))
                return reading->stop();
            size_t length = std::strlen(name);
            for (const char** pair = attributes; *pair; ++pair)
                length += std::strlen(*pair);
            if (!reading->handsOn(length))
                return;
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
        if (Reading* reading = Reading::of(self); reading && reading->handsOn(length))
            reading->text.append(text, length);
    });
    // An entity can stand for others, and they for more, and a default of an attribute list is copied into
    // every element that it names: none of our files declares anything.
    XML_SetEntityDeclHandler(parser.get(), [](void* self, const char*, int, const char*, int, const char*,
                                              const char*, const char*, const char*) { stopAt(self); });
    XML_SetAttlistDeclHandler(parser.get(), [](void* self, const char*, const char*, const char*, const char*,
                                               int) { stopAt(self); });
    XML_SetElementDeclHandler(parser.get(), [](void* self, const char*, XML_Content* model) {
        XML_FreeContentModel(static_cast<Reading*>(self)->parser, model);
        stopAt(self);
    });
    XML_SetNotationDeclHandler(
        parser.get(), [](void* self, const char*, const char*, const char*, const char*) { stopAt(self); });
    // A reference to an entity that is declared nowhere, or after a declaration that was not read, would be
    // skipped without a word: the text read would not be the text written.
    XML_SetSkippedEntityHandler(parser.get(), [](void* self, const char*, int) { stopAt(self); });
    return XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK &&
           !reading.isStopped;
}

} // namespace engine
