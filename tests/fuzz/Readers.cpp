// Feeds arbitrary bytes to the reader named by --reader=, and uses whatever it accepts as the game would.

#include "AnimationLibrary.h"
#include "Engine.h"
#include "LevelFile.h"
#include "Progress.h"
#include "Shop.h"
#include "SmallStack.h"
#include "Xml.h"
#include "io/Files.h"
#include "io/Property.h"
#include "io/UserDefaults.h"

#include <climits>

using namespace engine;

namespace {

/// The input poses as this file of the package, so that the pictures it names are found.
constexpr char kName[] = "./input";

void require(bool holds) {
    if (!holds)
        std::abort();
}

class Nothing : public Application {
    bool onLaunch() override { return true; }
    void onBackground() override {}
    void onForeground() override {}
};

/// Lets `node` act on the stage for a few long frames.
void stage(Node* node) {
    Director& director = Director::shared();
    director.replaceScene(Scene::holding(node));
    director.launch(std::make_unique<Nothing>());
    for (int frame = 0; frame < 4; ++frame)
        director.step(0.25f);
    director.shutDown();
}

/// What a document holds: how deep its elements lie, and how long their names, attributes and texts are
/// together.
struct Shape {
    int deepest = 0;
    size_t length = 0;
};

/// The shape of `document`, found without recursing: a tree deeper than its bound must fail here, not
/// overrun the stack in a walk of it.
Shape shapeOf(TiXmlDocument& document) {
    Shape shape;
    const auto measure = [&](const TiXmlElement& element) {
        shape.length += element.ValueStr().size();
        for (const TiXmlAttribute* pair = element.FirstAttribute(); pair; pair = pair->Next())
            shape.length += pair->NameTStr().size() + pair->ValueStr().size();
        for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling())
            shape.length += child->ToText() ? child->ValueStr().size() : 0;
    };
    int depth = 0;
    for (TiXmlNode* element = document.FirstChildElement(); element;) {
        shape.deepest = std::max(shape.deepest, ++depth);
        measure(*element->ToElement());
        if (TiXmlElement* child = element->FirstChildElement()) {
            element = child;
            continue;
        }
        for (; element != &document && !element->NextSiblingElement(); --depth)
            element = element->Parent();
        element = element == &document ? nullptr : element->NextSiblingElement();
        --depth;
    }
    return shape;
}

/// Reads `text` as the game reads a file of ours, on a stack as small as a host's drawing thread may have.
/// Whatever the text, the document stays within its bound, and holds no more than three times the text: a
/// byte that is no character is read as one of three.
void readXml(const std::string& text, const XmlBounds& format, const std::function<void()>& asTheGame) {
    onSmallStack([&] {
        TiXmlDocument document;
        xml::parse(document, text, format);
        const Shape shape = shapeOf(document);
        require(shape.deepest <= format.deepest && shape.length <= 3 * text.size());
        asTheGame();
    });
}

void level(const std::string& bytes) {
    const std::string text = base64Decode(bytes).value_or(bytes);
    readXml(text, kLevelFormat, [&] {
        if (const auto level = readLevel(text)) {
            require(level->topRow + 1 < kGridRows);
            for (const tagBubble& cell : level->cells)
                require(cell.isInGrid() && cell.row <= level->topRow);
        }
    });
}

/// What the game saves of `bytes`, which `read` accepts, with its printer `print`, after `prepare` has made
/// the document ready to save: it is within the bound, and reads back to the same.
template <class Reader, class Prepare>
void requireRoundTrip(const std::string& bytes, Reader read, std::string (*print)(TiXmlDocument&),
                      Prepare prepare) {
    const auto state = read(bytes);
    if (!state)
        return;
    TiXmlDocument document;
    prepare(*xml::parse(document, bytes, kProgressFormat));
    const std::string saved = print(document);
    require(saved.size() <= kProgressFormat.bytes);
    require(read(saved) == state);
}

/// What a win records in the entries of a level file's worlds, as `worldEntries` names them, reads back in
/// those worlds and nowhere else once the file is saved: the reader, the writer and the printer take the same
/// elements for entries.
void requireWinsReadBack(const std::string& bytes) {
    auto state = readLevelStars(bytes);
    if (!state)
        return;
    TiXmlDocument document;
    for (auto& [world, entry] : worldEntries(*xml::parse(document, bytes, kProgressFormat))) {
        if (entry.levels.empty())
            continue;
        xml::setNumber(*entry.levels.front(), kMostStars);
        state->at(world).front() = kMostStars;
    }
    require(readLevelStars(printLevelStars(document)) == state);
}

/// Puts an element of a name that neither progress file knows into `document`, among the children of its root
/// or of one of the root's elements, at a place that `bytes` choose.
void addStranger(TiXmlDocument& document, const std::string& bytes) {
    std::vector<TiXmlElement*> parents{document.RootElement()};
    for (TiXmlElement* child : xml::children(*document.RootElement()))
        parents.push_back(child);
    const size_t choice = std::hash<std::string>()(bytes);
    TiXmlElement& parent = *parents[choice % parents.size()];
    std::vector<TiXmlNode*> places;
    for (TiXmlNode* child = parent.FirstChild(); child; child = child->NextSibling())
        places.push_back(child);
    const size_t place = choice / parents.size() % (places.size() + 1);
    const TiXmlElement stranger("meta");
    if (place < places.size())
        parent.InsertBeforeChild(places[place], stranger);
    else
        parent.InsertEndChild(stranger);
}

/// What `read` makes of `bytes` is what it makes of them with an element of another name put in: an entry is
/// found by its name, never by its place.
template <class Reader>
void requireStrangerReadPast(const std::string& bytes, Reader read) {
    TiXmlDocument document;
    if (!xml::parse(document, bytes, kProgressFormat))
        return;
    addStranger(document, bytes);
    const std::string text = xml::print(document);
    if (text.size() <= kProgressFormat.bytes)
        require(read(text) == read(bytes));
}

/// What the printer writes of a document that was read, the reader reads back to the same document: printing
/// it again gives the same text.
void requirePrintReadsBack(const std::string& bytes) {
    TiXmlDocument document;
    if (!xml::parse(document, bytes, kProgressFormat))
        return;
    const std::string text = xml::print(document);
    TiXmlDocument again;
    if (text.size() <= kProgressFormat.bytes)
        require(xml::parse(again, text, kProgressFormat) && xml::print(again) == text);
}

void progress(const std::string& bytes) {
    static const std::string packaged = files::read("storyConfig.xml").value_or("");
    static const size_t packagedStories = readStories(packaged)->size();
    readXml(bytes, kProgressFormat, [&] {
        const auto readPlayerStories = [&](const std::string& text) { return readStories(text, packaged); };
        requireRoundTrip(bytes, readPlayerStories, printStories, [&](TiXmlElement& root) {
            TiXmlDocument package;
            completeStories(root, xml::parse(package, packaged, kProgressFormat));
        });
        requireRoundTrip(bytes, readLevelStars, printLevelStars, [](TiXmlElement&) {});
        requireWinsReadBack(bytes);
        requireStrangerReadPast(bytes, readPlayerStories);
        requireStrangerReadPast(bytes, readLevelStars);
        requirePrintReadsBack(bytes);

        const auto stories = readStories(bytes, packaged).value_or(std::vector<structStory>());
        require(stories.size() <= packagedStories);
        for (const structStory& story : stories) {
            require(!std::end(story.titleFrame)[-1] && !std::end(story.openFrame)[-1] &&
                    !std::end(story.lockedFrame)[-1]);
            require(story.levelCount >= 1 && story.levelCount <= kMostLevels);
            require(story.clearedLevels >= 0 && story.clearedLevels <= story.levelCount);
        }
        for (const auto& [story, levels] : readLevelStars(bytes).value_or(LevelStars())) {
            for (const int stars : levels)
                require(stars >= 0 && stars <= kMostStars);
        }
    });
}

void record(const std::string& bytes) {
    require(!Shop::restore(bytes) || bytes.size() == 528);
}

/// Whatever the game took in from a defaults file, what it writes over it lies within the bound and reads
/// back whole: its own value, and each other key that it kept.
void defaults(const std::string& bytes) {
    std::string fault;
    auto values = UserDefaults::parse(bytes, fault);
    require(values.has_value() == fault.empty());
    if (!values)
        return;
    for (const int coins : {INT_MIN, 0, INT_MAX}) {
        (*values)["num"] = coins;
        const std::string text = UserDefaults::compose(*values, {"num"});
        const auto again = UserDefaults::parse(text, fault);
        require(text.size() <= 16 && again && again->at("num") == coins);
        for (const auto& [key, value] : *again)
            require(values->contains(key) && values->at(key) == value);
    }
}

void frames(const std::string& bytes) {
    const Property list = Property::parse(bytes).value_or(Property());
    FrameCache::shared().addSheet(kName, list);
    for (const Property& entry : list["frames"].items())
        Sprite::fromFrame(entry.key())->worldBox();
    FrameCache::shared().removeSheet(kName);
}

void font(const std::string& bytes) {
    make<BitmapLabel>("0123456789", std::make_shared<BitmapFont>(BitmapFont::parse(kName, bytes)));
}

void pack(const std::string& bytes) {
    AnimationLibrary library;
    library.loadAnimations(kName, bytes);

    AnimateSaxDelegator listed;
    parseXml(bytes, listed);
    Node* actors = make<Node>();
    for (const Animate& animation : listed.animates)
        actors->addChild(Sprite::fromFrame(""))->run(forever(library.getSequence(animation.name)));
    stage(actors);
    library.freeAnimations(kName);
}

void particles(const std::string& bytes) {
    if (const auto file = Property::parse(bytes))
        stage(ParticleSystem::create(ParticleStyle::read(kName, *file)));
}

void (*g_reader)(const std::string&) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const std::map<std::string, decltype(g_reader)> readers = {
        {"--reader=level", level},       {"--reader=progress", progress},  {"--reader=record", record},
        {"--reader=defaults", defaults}, {"--reader=frames", frames},      {"--reader=font", font},
        {"--reader=pack", pack},         {"--reader=particles", particles}};
    g_reader = readers.at(*count > 1 ? (*arguments)[1] : "");
    setLogSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    files::setDirectories("", ""); // Forgets the assets that earlier inputs missed.
    g_reader({bytes, size});
    Object::releaseUnkept();
    TextureCache::shared().purge();
    return 0;
}
