/*
 * Follows a level's text from its packaged base64 form to the board on the screen. The tests
 * before the fixture hand strings straight to the decoder, the level reader and the XML layer, and
 * pin what is refused and what a damaged byte costs. The fixture then starts whole games over two
 * directories: one holds the packaged level, the other the decoded copy that the game writes and
 * reads back. Both outlive a single game, so what one load leaves there decides what the next one
 * reads.
 */
#include "LevelFile.h"
#include "BoardFixture.h"
#include "DeepTexts.h"
#include "PlainUser.h"
#include "SmallStack.h"
#include "Xml.h"

#include <filesystem>

using namespace testing;

namespace {

// The level spans columns 0 to 3, which sets the edge for the cases below: a cell whose element a
// holds 3 is read and one that holds 4 is refused. For element b the last good value is 7.
std::string levelWith(const std::string& cell) {
    return "<L><MinCol>0</MinCol><MaxCol>3</MaxCol><SpriteNode>" + cell + "</SpriteNode></L>";
}

TEST(LevelFile, Base64IsDecodedOrRefused) {
    // Empty text is a sound encoding of no bytes, not a failure. The refused texts differ in their
    // fault: three characters where groups of four are needed, a line break in a group, padding
    // before the end, and padding alone. "+/8=" covers the two signs that are neither letters nor
    // digits: 62, 63 and 60 give the bits of FB FF.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"QUJD", "ABC"}, {"QUI=", "AB"}, {"QQ==", "A"}, {"+/8=", "\xfb\xff"}, {"", ""},
        {"QUJ", {}},     {"QU\nD", {}},  {"Q=JD", {}},  {"====", {}}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(base64Decode(text), bytes) << text;
}

/// `depth` tags `open`, each inside the one before, and as many closing tags.
std::string nested(int depth, const std::string& open = "<a>") {
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += open;
    for (int level = 0; level < depth; ++level)
        text += "</a>";
    return text;
}

TEST(LevelFile, WhatDoesNotFitTheBoardIsLoggedAndRefused) {
    // Marks that only look like tags, in a comment or in quotes, leave a level as deep as it is.
    const std::string cell = "<a>3</a><b>7</b><c><Flag>3</Flag><x/><Flag>11</Flag></c>";
    const std::string sound[] = {
        levelWith(cell),
        "<?xml version='1.0'?><!-- <a><a><a><a> --><L><MinCol>0</MinCol><MaxCol>3</MaxCol>"
        "<SpriteNode><a>3</a><b>7</b><c note='&lt;x>&lt;x>'><Flag>3</Flag><x hint=\"/>\" "
        "/><Flag>11</Flag></c>"
        "</SpriteNode></L>",
    };
    for (const std::string& text : sound) {
        const auto level = readLevel(text);
        ASSERT_TRUE(level) << text;
        EXPECT_THAT(level->cells.at(0).flags, ElementsAre(3, 11));
    }

    // The deep texts vary what stands between the tags, so that a closing tag in quotes or in
    // CDATA cannot make the depth look smaller than it is. In the last one a level of nesting
    // costs the 7 bytes of an opening and a closing tag, so it is the deepest plain nesting that
    // stays within the byte bound, and its size alone does not rule it out.
    std::vector<std::string> refused = {"",
                                        "<L><MinCol>0</MinCol>",
                                        "<L><MinCol>0</MinCol></L>",
                                        "<L><MinCol>0</MinCol><MaxCol>59</MaxCol></L>",
                                        "<L><MinCol>-1</MinCol><MaxCol>5</MaxCol></L>",
                                        levelWith("<a>1</a><b>1</b>"),
                                        levelWith("<a/><b>1</b><c/>"),
                                        levelWith("<a>1</a><b>8</b><c/>"),
                                        levelWith("<a>-1</a><b>0</b><c/>"),
                                        levelWith("<a>4</a><b>0</b><c/>"),
                                        levelWith("<a>1</a><b>1</b><c><Flag/></c>"),
                                        levelWith("<a>1</a><b>1</b><c><Flag>18</Flag></c>"),
                                        levelWith("<a>1</a><b>1</b><c><Flag>1<x/></Flag></c>"),
                                        nested(5000),
                                        nested(5000, "<a id='1'>"),
                                        nested(5000, "<a b='</a>'>"),
                                        nested(5000, "<a><![CDATA[</a>]]>"),
                                        nested(static_cast<int>(kLevelFormat.bytes / 7))};
    const auto disguised = disguisedNestings(kLevelFormat.bytes);
    refused.insert(refused.end(), disguised.begin(), disguised.end());
    // The host may run the game on a thread with a small stack, which a parse nested that deep overruns.
    onSmallStack([&] {
        for (const std::string& text : refused) {
            // A new capture for each text, so that the message of an earlier refusal cannot pass
            // for this one's.
            const LogCapture log;
            // Only the start of the text is shown on failure, as some of these run up to the byte
            // bound.
            EXPECT_FALSE(readLevel(text)) << text.substr(0, 120);
            EXPECT_NE(log.text(), "");
        }
    });
}

TEST(XmlReading, ADamagedByteHarmsOnlyTheTextThatHoldsIt) {
    const std::string kMended = "\xEF\xBF\xBD";
    // Each byte that belongs to no permitted character becomes a replacement mark of its own,
    // U+FFFD. So the overlong C0 80 gives two marks, a surrogate or U+FFFF three, a value past
    // U+10FFFF four, and the five-byte form five. In "1\xC3" the digit before the cut-off sequence
    // stays. The last string is given its length because its second byte is a zero, which would
    // otherwise end it.
    const std::pair<std::string, std::string> cases[] = {
        {"\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x90\xA2 \t\n", "\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x90\xA2 \t\n"},
        {"\xB0", kMended},
        {"1\xC3", "1" + kMended},
        {"\xC0\x80", kMended + kMended},
        {"\xED\xA0\x80", kMended + kMended + kMended},
        {"\xEF\xBF\xBF", kMended + kMended + kMended},
        {"\xF4\x90\x80\x80", kMended + kMended + kMended + kMended},
        {"\xF8\x88\x80\x80\x80", kMended + kMended + kMended + kMended + kMended},
        {std::string("\x01\0", 2), kMended + kMended},
    };
    for (const auto& [damaged, read] : cases) {
        // The document owns the elements, so it has to live as long as root is used.
        TiXmlDocument document;
        // The root and its children make two levels, which a limit of 2 still admits.
        const TiXmlElement* root =
            xml::parse(document, "<a><b>" + damaged + "</b><c>3</c></a>", {.deepest = 2});
        ASSERT_TRUE(root) << damaged;
        EXPECT_EQ(root->FirstChildElement("b")->GetText(), read);
        // The sibling after the damaged text is read as if nothing had happened.
        EXPECT_EQ(xml::numberIn(root->FirstChildElement("c")), 3);
    }
}

TEST(XmlReading, ABadByteOutsideTheRootHarmsOnlyAnAsideUnlessItLiesInTheDeclarationOrAName) {
    // The bytes that do no harm lie in comments, in processing instructions and in the quoted
    // address of the document type. Those that cost the whole document lie in the declaration, in
    // the name of the document type, an element or an attribute, or bare after the root.
    const std::pair<std::string, bool> cases[] = {
        {"<!-- \xFF --><a>3</a><?note \xFF?><!-- \xC3 -->", true},
        {"<?xml version='1.0' encoding='UTF-8'?><?note \xB0?><!DOCTYPE a SYSTEM 'a\xFF.dtd'><a>3</a>", true},
        {"<?xml version='1.0\xFF'?><a>3</a>", false},
        {"<!DOCTYPE a\xFF SYSTEM 'a.dtd'><a>3</a>", false},
        {"<a\xFF>3</a\xFF>", false},
        {"<a b\xFF='1'>3</a>", false},
        {"<a>3</a>\xFF", false},
    };
    for (const auto& [text, isRead] : cases) {
        TiXmlDocument document;
        const TiXmlElement* root = xml::parse(document, text, {});
        EXPECT_EQ(root != nullptr, isRead) << text;
        if (root) {
            EXPECT_EQ(xml::numberIn(root), 3) << text;
        }
    }
}

TEST(XmlReading, WhatIsPrintedReadsBackTheSameAndEscapesOnlyWhatTheMarkupNeeds) {
    struct Case {
        std::string text, first, value; ///< A document, the text of its first child, and its attribute.
    };
    // Character references keep their tab, line feed and carriage return, while the raw ones in an
    // attribute turn into spaces: tab, line feed and the pair \r\n make three. In a text \r\n and
    // a lone \r both become \n. An escaped ampersand before #x41; stays those characters and does
    // not turn into A. The two CDATA sections join into one text that holds ]]>, which a single
    // section cannot.
    const Case cases[] = {
        {R"(<a v="&quot;'&lt;&amp;>&#9;&#10;&#13; x"><b>"' > &lt;&amp; ]]&gt; &amp;#x41; &#13;</b><c/></a>)",
         "\"' > <& ]]> &#x41; \r", "\"'<&>\t\n\r x"},
        {"<a v='\t\n\r\n'><b>x\r\ny\rz\t</b><b/></a>", "x\ny\nz\t", "   "},
        {"<a><b><![CDATA[<&]]]]><![CDATA[>]]></b>mixed <c/> text</a>", "<&]]>", ""},
    };
    for (const auto& [text, first, value] : cases) {
        SCOPED_TRACE(text);
        TiXmlDocument read;
        ASSERT_TRUE(xml::parse(read, text, {}));
        const std::string printed = xml::print(read);
        TiXmlDocument again;
        const TiXmlElement* root = xml::parse(again, printed, {});
        ASSERT_TRUE(root) << printed;
        // Printing what was printed changes nothing more, so a file that is read and written
        // repeatedly does not grow.
        EXPECT_EQ(xml::print(again), printed);
        EXPECT_EQ(root->FirstChildElement()->GetText(), first);
        // An absent attribute is a null pointer, which stands here for the empty value of the last
        // case.
        EXPECT_EQ(root->Attribute("v") ? root->Attribute("v") : "", value);
    }

    // Quotes, '>' and line breaks in a text take no more room than they did.
    TiXmlDocument plain;
    // The comparison is with the whole output, so a single escaped character among these 300 would
    // show.
    const std::string text =
        "<a>" + std::string(100, '"') + std::string(100, '>') + std::string(100, '\n') + "</a>";
    xml::parse(plain, text, {});
    EXPECT_EQ(xml::print(plain), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + text + "\n");
}

/// Has a package of its own, with one level in it.
class LevelLoading : public BoardFixture {
protected:
    // Starts a new game on level 12 of story 6. Without a value no package file is written, but
    // one from an earlier call stays, so a test that needs the file to be absent has to make that
    // call first.
    void load(const std::optional<std::string>& packaged) {
        if (packaged)
            package.write("assets/LevelData/Volcano/Volcano_12.xml", *packaged);
        // The old game has to end before the new one starts on the same data directory.
        player.reset();
        player.emplace(Options{.start = {.screen = "GameLayer", .story = 6, .level = 12},
                               .dataDirectory = data.path(),
                               .resources = package.path()});
        player->run();
    }

    TempDirectory package;
};

TEST_F(LevelLoading, TheCopyIsMadeOnceAndAgainWhenDamaged) {
    const std::string encoded = "PEw+PE1pbkNvbD4xPC9NaW5Db2w+PE1heENvbD4xPC9NYXhDb2w+PFNwcml0ZU5vZGU+PHI+"
                                "MTwvcj48Yz4zPC9jPjxmPjxGbGFnPjI8L0ZsYWc+PC9mPjwvU3ByaXRlTm9kZT48L0w+";
    load(encoded);
    EXPECT_THAT(picture(), ElementsAre("...2....", "........"));
    EXPECT_EQ(data.read("Volcano_12.xml"), base64Decode(encoded));
    EXPECT_TRUE(log.has("fileName = "));

    // The copy shows another board than the package, so the picture tells which of the two was
    // read.
    data.write("Volcano_12.xml", levelText({"5.......", "........"}));
    load(encoded);
    EXPECT_THAT(picture(), ElementsAre("5.......", "........"));

    // A copy that the game could have written is read. One past the bounds that docs/SAVES.md gives a
    // level, 256 KB and one attribute an element, or one whose document type declares anything, is none that
    // it wrote.
    const std::string mine = levelText({"5.......", "........"});
    // The level without its opening tag, so that the cases can put one with attributes in front.
    const std::string body = mine.substr(std::string_view("<Level>").size());
    const size_t kBound = 256 * 1024;
    // Line breaks fill the first copy to exactly 262144 bytes and the second to 262145. A document
    // type that only names an outside file or holds a comment declares nothing and is let through.
    const std::pair<std::string, bool> copies[] = {
        {mine + std::string(kBound - mine.size(), '\n'), true},
        {mine + std::string(kBound + 1 - mine.size(), '\n'), false},
        {"<Level v='1'>" + body, true},
        {"<Level v='1' w='2'>" + body, false},
        {"<!DOCTYPE Level SYSTEM 'level.dtd'>" + mine, true},
        {"<!DOCTYPE Level [<!-- a note -->]>" + mine, true},
        {"<!DOCTYPE Level [<!ATTLIST x v CDATA 'AAAA'>]>" + mine, false},
        {"<!DOCTYPE Level [<!ELEMENT Level ANY>]>" + mine, false},
        {"<!DOCTYPE Level [<!NOTATION n SYSTEM 'n'>]>" + mine, false},
    };
    for (const auto& [copy, isRead] : copies) {
        SCOPED_TRACE(copy.substr(0, 60));
        data.write("Volcano_12.xml", copy);
        load(encoded);
        EXPECT_THAT(picture(), ElementsAre(isRead ? "5......." : "...2....", "........"));
        // A copy that was read stays byte for byte as it was; a refused one is replaced by the
        // decoded package.
        EXPECT_EQ(data.read("Volcano_12.xml"), isRead ? copy : base64Decode(encoded));
    }

    // The log gives the size of a copy past its bound, which the read does not reach.
    data.write("Volcano_12.xml", mine);
    // 10 << 20 is the 10485760 that the message below names.
    std::filesystem::resize_file(data / "Volcano_12.xml", 10 << 20);
    load(encoded);
    EXPECT_THAT(picture(), ElementsAre("...2....", "........"));
    EXPECT_TRUE(log.has("Volcano_12.xml is 10485760 bytes, longer than the 262144 that a level may be"));

    // Within every bound but cut off, as a write that broke off would leave it.
    data.write("Volcano_12.xml", "<Level><MinCol>");
    load(encoded);
    EXPECT_THAT(picture(), ElementsAre("...2....", "........"));
    EXPECT_EQ(data.read("Volcano_12.xml"), base64Decode(encoded));

    // Permission bits do not hold back root, hence the plain user for the load that must fail to
    // read the copy.
    std::filesystem::permissions(data / "Volcano_12.xml", std::filesystem::perms::none);
    {
        const PlainUser plain;
        load(encoded);
        EXPECT_THAT(picture(), ElementsAre("...2....", "........"));
        EXPECT_TRUE(log.has("Volcano_12.xml cannot be read; the level is decoded again"));
    }
}

TEST_F(LevelLoading, ALevelThatCannotBeHadIsLostAndLeavesNoCopy) {
    // No package file at all, a text that does not decode, and one that decodes to "ABC", which is
    // no level. The absent file comes first because load does not remove what an earlier round
    // wrote.
    for (const auto& packaged : {std::optional<std::string>(), {"no base64"}, {"QUJD"}}) {
        load(packaged);
        EXPECT_EQ(game().outcome(), GameLayer::Outcome::Lost);
        EXPECT_THAT(player->all("rescue_failure_bg.png"), SizeIs(1));
        EXPECT_FALSE(data.has("Volcano_12.xml"));
    }
}

} // namespace
