#include "io/SaxParser.h"

#include "core/Handle.h"
#include "core/Log.h"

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
    std::string fault = {}; ///< Which check stopped the reading.

    /// The reading at `pointer`; null once it has stopped, since a few call-backs may still come then.
    static Reading* of(void* pointer) {
        auto* reading = static_cast<Reading*>(pointer);
        return reading->isStopped ? nullptr : reading;
    }

    /// How many name and value pairs there are, up to the null that ends them.
    static int countOf(const char** attributes) {
        int count = 0;
        for (; *attributes; attributes += 2)
            ++count;
        return count;
    }

    void stop(std::string why) {
        isStopped = true;
        fault = std::move(why);
        XML_StopParser(parser, XML_FALSE);
    }

    /// Counts what is handed on to the delegate, and stops the reading once that is more than the text
    /// could hold. False when it has stopped.
    bool handsOn(size_t bytes) {
        if (bytes > mostHandedOn)
            stop("what it holds would be longer than its text");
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
void stopAt(void* pointer, std::string why) {
    if (Reading* reading = Reading::of(pointer))
        reading->stop(std::move(why));
}

} // namespace

bool parseXml(std::string_view xml, SaxDelegate& delegate, const XmlBounds& bounds, std::string* fault) {
    const size_t mostBytes = std::min(bounds.bytes, size_t(std::numeric_limits<int>::max()));
    if (xml.size() > mostBytes) {
        if (fault)
            *fault = formatted("it is longer than %zu bytes, the most that its format allows", mostBytes);
        return false;
    }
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
            if (++reading->depth > reading->bounds.deepest) {
                return reading->stop(formatted("an element lies %d deep, past the %d that its format allows",
                                               reading->depth, reading->bounds.deepest));
            }
            if (const int count = Reading::countOf(attributes); count > reading->bounds.attributes) {
                return reading->stop(formatted("an element has %d attributes, past the %d that its format "
                                               "allows",
                                               count, reading->bounds.attributes));
            }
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
    if (delegate.hearsMarkup()) {
        XML_SetCommentHandler(parser.get(), [](void* self, const char* text) {
            if (Reading* reading = Reading::of(self); reading && reading->handsOn(std::strlen(text)))
                reading->atTag().comment(text);
        });
        XML_SetProcessingInstructionHandler(
            parser.get(), [](void* self, const char* target, const char* data) {
                if (Reading* reading = Reading::of(self);
                    reading && reading->handsOn(std::strlen(target) + std::strlen(data)))
                    reading->atTag().processingInstruction(target, data);
            });
    }
    // An entity can stand for others, and they for more, and a default of an attribute list is copied into
    // every element that it names: none of our files declares anything.
    XML_SetEntityDeclHandler(
        parser.get(), [](void* self, const char*, int, const char*, int, const char*, const char*,
                         const char*, const char*) { stopAt(self, "its document type declares an entity"); });
    XML_SetAttlistDeclHandler(parser.get(),
                              [](void* self, const char*, const char*, const char*, const char*, int) {
                                  stopAt(self, "its document type declares an attribute list");
                              });
    XML_SetElementDeclHandler(parser.get(), [](void* self, const char*, XML_Content* model) {
        XML_FreeContentModel(static_cast<Reading*>(self)->parser, model);
        stopAt(self, "its document type declares an element");
    });
    XML_SetNotationDeclHandler(parser.get(),
                               [](void* self, const char*, const char*, const char*, const char*) {
                                   stopAt(self, "its document type declares a notation");
                               });
    // A reference to an entity that is declared nowhere, or after a declaration that was not read, would be
    // skipped without a word: the text read would not be the text written.
    XML_SetSkippedEntityHandler(parser.get(), [](void* self, const char* name, int) {
        stopAt(self, formatted("it refers to the entity %s, which is not XML's own", name));
    });
    // A parameter entity that is not read hides every declaration after it, and only a default handler hears
    // of it: it comes as its reference, the one piece of a document type that begins with '%'. Expanding
    // keeps the references to XML's own entities in the text.
    XML_SetDefaultHandlerExpand(parser.get(), [](void* self, const char* data, int length) {
        if (length > 0 && data[0] == '%')
            stopAt(self, "its document type refers to the parameter entity " + std::string(data, length));
    });
    const bool isRead =
        XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
    if (fault && !isRead && !reading.isStopped) {
        *fault = formatted("it is not well-formed XML: %s at line %lu, column %lu",
                           XML_ErrorString(XML_GetErrorCode(parser.get())),
                           static_cast<unsigned long>(XML_GetCurrentLineNumber(parser.get())),
                           static_cast<unsigned long>(XML_GetCurrentColumnNumber(parser.get())) + 1);
    } else if (fault && reading.isStopped) {
        *fault = reading.fault;
    }
    return isRead && !reading.isStopped;
}

} // namespace engine
