#include "LevelFile.h"
#include "BoardFixture.h"

using namespace testing;

namespace {

std::string levelWith(const std::string& cell) {
    return "<L><MinCol>0</MinCol><MaxCol>3</MaxCol><SpriteNode>" + cell + "</SpriteNode></L>";
}

TEST(LevelFile, Base64IsDecodedOrRefused) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"QUJD", "ABC"}, {"QUI=", "AB"}, {"QQ==", "A"}, {"+/8=", "\xfb\xff"}, {"", ""},
        {"QUJ", {}},     {"QU\nD", {}},  {"Q=JD", {}},  {"====", {}}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(base64Decode(text), bytes) << text;
}

TEST(LevelFile, WhatDoesNotFitTheBoardIsLoggedAndRefused) {
    const auto sound = readLevel(levelWith("<a>3</a><b>7</b><c><Flag>3</Flag><x/><Flag>11</Flag></c>"));
    ASSERT_TRUE(sound);
    EXPECT_THAT(sound->cells.at(0).flags, ElementsAre(3, 11));

    std::string deep;
    for (int level = 0; level < 200000; ++level)
        deep += "<a>";
    const std::string refused[] = {"",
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
                                   deep};
    for (const std::string& text : refused) {
        const LogCapture log;
        EXPECT_FALSE(readLevel(text)) << text.substr(0, 120);
        EXPECT_NE(log.text(), "");
    }
}

/// Has a package of its own, with one level in it.
class LevelLoading : public BoardFixture {
protected:
    void load(const std::optional<std::string>& packaged) {
        if (packaged)
            package.write("assets/LevelData/Volcano/Volcano_12.xml", *packaged);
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

    data.write("Volcano_12.xml", levelText({"5.......", "........"}));
    load(encoded);
    EXPECT_THAT(picture(), ElementsAre("5.......", "........"));

    data.write("Volcano_12.xml", "<Level><MinCol>");
    load(encoded);
    EXPECT_THAT(picture(), ElementsAre("...2....", "........"));
    EXPECT_EQ(data.read("Volcano_12.xml"), base64Decode(encoded));
}

TEST_F(LevelLoading, ALevelThatCannotBeHadIsLostAndLeavesNoCopy) {
    for (const auto& packaged : {std::optional<std::string>(), {"no base64"}, {"QUJD"}}) {
        load(packaged);
        EXPECT_EQ(game().outcome(), GameLayer::Outcome::Lost);
        EXPECT_THAT(player->all("rescue_failure_bg.png"), SizeIs(1));
        EXPECT_FALSE(data.has("Volcano_12.xml"));
    }
}

} // namespace
