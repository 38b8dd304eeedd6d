/*
 * Draws small scenes on an offscreen surface and checks single pixels, world boxes and counts of
 * draw calls. The fixture puts a sheet of three colours in the package, so one pixel of a sprite
 * can tell whether it was turned, mirrored or cropped. Tests build nodes under the scene, step
 * time with run where something moves, then call draw, which stores the picture and the count that
 * the checks read. A later change to the scene shows in neither until draw runs again.
 */
#include "LogCapture.h"
#include "OffscreenSurface.h"
#include "Stage.h"
#include "render/Renderer.h"

#include <GLES2/gl2.h>

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class Window : public Node {
public:
    explicit Window(Rect window) : m_window(window) {}
    std::optional<Rect> clipWindow() const override { return m_window; }

private:
    Rect m_window;
};

/// Its sheet is 40 x 40: red at the top left, green at the top right, blue below.
class DrawingTest : public Stage {
protected:
    DrawingTest() {
        Image image{40, 40, true, std::vector<std::uint8_t>(40 * 40 * 4, 255)};
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Color color = y >= 20 ? kBlue : x < 20 ? kRed : kGreen;
                // Copies three of the pixel's four bytes; the fourth keeps the 255 that the whole
                // buffer starts with, so the picture is opaque although it has an alpha channel.
                std::ranges::copy(std::array{color.r, color.g, color.b}, image.at(x, y));
            }
        }
        image.save(package / "page.png");
        package.write("sheet.plist", R"(<plist><dict><key>pages</key><array><string>page.png</string></array>
            <key>frames</key><dict>
            <key>whole 100%s.png</key><string>0 0 0 40 40 0 0 40 40 1</string>
            <key>trimmed.png</key><string>0 0 0 20 20 60 10 100 50 0</string>
            <key>outside.png</key><string>0 30 30 20 20 0 0 20 20 0</string></dict></dict></plist>)");
        // The page and the list must be in the package by now. Of the frames, trimmed.png is a 20
        // x 20 cut that sits 60 from the left and 10 from the top of a 100 x 50 picture, and
        // outside.png reaches to 30 + 20 = 50 on a page of 40.
        FrameCache::shared().addSheet("sheet.plist");
    }

    static Sprite* whole() { return Sprite::fromFrame("whole 100%s.png"); }

    void draw() {
        // A failed ASSERT_TRUE returns from draw alone and not from the test, so the checks after
        // it would still run, on the old picture and count.
        ASSERT_TRUE(useOffscreenSurface(director.viewport().surface));
        Renderer& renderer = director.draw();
        drawCalls = renderer.drawCalls();
        picture = renderer.readSurface();
    }

    /// The pixel that lies so far from the surface's bottom left.
    Color at(int x, int y) {
        // Rows of the image count from the top and y from the bottom: on a surface 960 high, y = 0
        // reads row 959.
        const std::uint8_t* pixel = picture.at(x, picture.height - 1 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    Image picture;
    int drawCalls = 0;
};

} // namespace

TEST_F(DrawingTest, PlacesCountFromTheLowerLeftOfTheParentsBox) {
    Layer* shrunk = scene->addChild(Layer::create());
    shrunk->setScale(0.5f);
    Sprite* sprite = shrunk->addChildAt(Sprite::plain({100, 50}, kWhite, 255), {200, 200});
    Node* onSprite = sprite->addChild(make<Node>());
    Menu* menu = scene->addChild(Menu::create());
    menu->setAnchor({1, 1});
    ColorLayer* band = scene->addChildAt(ColorLayer::create(kRed, 255, Size(540, 100)), {0, 300});

    EXPECT_EQ(shrunk->worldBox(), Rect(135, 240, 270, 480)) << "scaled about its centre";
    // The layer's centre, (270, 480), stays put and distances from it halve: the sprite's centre
    // lands at 270 - 35 = 235 and 480 - 140 = 340, with a box of 50 x 25 around it.
    EXPECT_EQ(sprite->worldBox(), Rect(210, 327.5f, 50, 25));
    EXPECT_EQ(onSprite->size(), Size());
    EXPECT_EQ(onSprite->localToWorld({}), Vec2(210, 327.5f));
    EXPECT_EQ(menu->worldBox(), Rect(0, 0, 540, 960)) << "placed by its corner whatever its anchor";
    EXPECT_EQ(band->worldBox(), Rect(0, 300, 540, 100));
    shrunk->setAnchor({0, 0});
    EXPECT_EQ(shrunk->worldBox(), Rect(0, 0, 270, 480));
}

TEST_F(DrawingTest, SpritesTurnClockwiseFlipAndKeepTheirTrimmedMargin) {
    scene->addChildAt(whole(), {100, 100})->setRotation(90);
    Sprite* flipped = scene->addChildAt(whole(), {200, 100});
    flipped->setFlipX(true);
    flipped->addChildAt(Sprite::plain({4, 4}, kWhite, 255), {5, 5});
    Sprite* trimmed = scene->addChildAt(Sprite::fromFrame("trimmed.png"), {300, 100});
    Sprite* cropped = scene->addChildAt(Sprite::fromFrame("trimmed.png"), {400, 100});
    cropped->setTextureRect({0, 0, 70, 50});
    draw();

    // The sprite covers 80 to 120 both ways. A quarter turn clockwise takes red from the top left
    // to the top right, and green from there to the bottom right.
    EXPECT_EQ(at(110, 110), kRed);
    EXPECT_EQ(at(110, 90), kGreen);
    EXPECT_EQ(at(190, 110), kGreen);
    // The child sits 5 from the left of a box that starts at 180; mirrored with its parent, it
    // would be at 215.
    EXPECT_EQ(at(185, 85), kWhite) << "children are not mirrored";
    EXPECT_EQ(trimmed->size(), Size(100, 50));
    EXPECT_EQ(at(320, 105), kRed);
    EXPECT_EQ(at(305, 105), kBlack);
    // Cropped to 70 wide, the box is centred anew and starts at 365. The cut picture starts 60
    // further on, at 425, and ends with the crop at 435, so 430 is red and 440 empty.
    EXPECT_EQ(at(430, 105), kRed);
    EXPECT_EQ(at(440, 105), kBlack);
}

TEST_F(DrawingTest, PicturesLieOnWholePixelsUnlessAskedNotTo) {
    scene->addChildAt(whole(), {100.5f, 100});
    Node* drifting = scene->addChild(make<Node>());
    drifting->drawBetweenPixels();
    drifting->addChildAt(whole(), {200.5f, 100});
    draw();
    // Red and green meet at x = 100.5, which becomes 101 once the sprite is set on whole pixels.
    // Left at 200.5, the meeting falls on the centre of pixel 200, which mixes both evenly, hence
    // about 128.
    EXPECT_EQ(at(100, 110), kRed);
    EXPECT_EQ(at(101, 110), kGreen);
    EXPECT_NEAR(at(200, 110).r, 128, 2);
}

TEST_F(DrawingTest, OrderOpacityAndAdditiveLight) {
    Sprite* parent = scene->addChildAt(Sprite::plain({100, 100}, kRed, 255), {100, 100});
    parent->addChildAt(Sprite::plain({200, 20}, kGreen, 255), {50, 50}, -1);
    struct Light : Node {
        void draw(Renderer& renderer) override { renderer.fillRect({0, 0, 20, 20}, {kBlue, kOpaque, true}); }
    };
    parent->addChild(make<Light>());
    // Opacity 51 is a fifth of 255, so black takes a fifth of the red under it: 255 - 51 = 204.
    // White at the same opacity over black, as in the menu item below, gives 51.
    parent->addChildAt(Sprite::plain({20, 20}, kBlack, 51), {90, 90});
    scene->addChildAt(Sprite::plain({20, 20}, kBlack, 0), {300, 300})
        ->addChildAt(Sprite::plain({20, 20}, kWhite, 255), {10, 10});
    scene->addChildAt(MenuItem::create(Sprite::plain({20, 20}, kWhite, 255), nullptr, {}), {400, 400})
        ->setOpacity(51);
    draw();
    EXPECT_EQ(at(300, 300), kWhite) << "a child keeps its own opacity";
    EXPECT_EQ(at(400, 400), (Color{51, 51, 51})) << "but a menu item's pictures take the item's";
    EXPECT_EQ(at(100, 100), kRed);
    EXPECT_EQ(at(190, 100), kGreen);
    EXPECT_EQ(at(60, 60), (Color{255, 0, 255}));
    EXPECT_EQ(at(140, 140), (Color{204, 0, 0}));
}

TEST_F(DrawingTest, LinesHaveTheirWidthAndFollowTheirNode) {
    struct Line : Node {
        void draw(Renderer& renderer) override { renderer.drawLine({0, 0}, {100, 100}, 6, {kGreen}); }
    };
    scene->addChildAt(make<Line>(), {300, 300});
    scene->addChildAt(make<Line>(), {100, 300})->setRotation(90);
    draw();
    EXPECT_EQ(at(350, 350), kGreen);
    // This pixel is 4 / √2, about 2.8, from the middle of the line and so within half its width,
    // 3. The two black ones are about 7.1 away.
    EXPECT_EQ(at(352, 348), kGreen);
    EXPECT_EQ(at(350, 360), kBlack);
    EXPECT_EQ(at(360, 350), kBlack);
    EXPECT_EQ(at(150, 250), kGreen) << "turned clockwise";
    EXPECT_EQ(at(150, 350), kBlack);
}

TEST_F(DrawingTest, OneTextureIsOneCallAndWhatCannotShowCostsNothing) {
    for (int index = 0; index < 300; ++index) {
        scene->addChildAt(whole(), {index, index});
        // Even squares have opacity 0 and odd ones lie at x = 1000, past the surface. If either
        // kind were drawn, it would need a call besides the sheet's.
        scene->addChildAt(Sprite::plain({10, 10}, kRed, index % 2 * 255), {index % 2 * 1000, 10});
    }
    draw();
    EXPECT_EQ(drawCalls, 1);
}

TEST_F(DrawingTest, AQuadJoinsAnEarlierCallOfItsTextureOnlyWhenItCoversNothingDrawnSince) {
    // Pictures take turns with white squares, each on its picture; then each picture also covers the square
    // before it.
    for (const int spacing : {50, 20}) {
        scene->removeAllChildren();
        for (int index = 0; index < 10; ++index) {
            scene->addChildAt(whole(), {30 + index * spacing, 100});
            scene->addChildAt(Sprite::plain({10, 10}, kWhite, 255), {30 + index * spacing, 110});
        }
        draw();
        // Fifty apart, the 40 wide pictures clear each other and the earlier squares, so all
        // pictures share one call and all squares another. Twenty apart, the second picture covers
        // 30 to 70 and so part of the first square, 25 to 35. Joining the first call would put it
        // under that square, so each of the 20 quads needs its own.
        EXPECT_EQ(drawCalls, spacing == 50 ? 2 : 20);
        EXPECT_EQ(at(27 + spacing, 110), kWhite);
        EXPECT_EQ(at(33 + spacing, 110), spacing == 50 ? kWhite : kRed);
    }
}

TEST_F(DrawingTest, AFullScreenPictureIsBlendedOnlyWhenSomethingCanShowThroughIt) {
    const std::tuple<Sprite*, int, bool> cases[] = {
        {whole(), 255, false},
        {Sprite::fromFile("page.png"), 255, true}, // A file with an alpha channel.
        {whole(), 254, true},
    };
    for (const auto& [sprite, opacity, blended] : cases) {
        // 24 times 40 is 960, enough to cover the 540 x 960 surface. Earlier sprites stay in the
        // scene and the new one is drawn over them, so the state read below belongs to this case.
        scene->addChildAt(sprite, {270, 480})->setScale(24);
        sprite->setOpacity(opacity);
        draw();
        EXPECT_EQ(glIsEnabled(GL_BLEND), blended) << opacity; // As the frame's last call left it.
    }
}

TEST_F(DrawingTest, BarsStayBlackAndNestedClipsRestoreTheOuterOne) {
    // At a height of 480 the 540 x 960 scene is halved to 270 x 480, and the 200 pixels left over
    // make a bar of 100 on each side. A point (x, y) thus lands on (100 + x / 2, y / 2).
    director.setSurfaceSize({470, 480});
    scene->addChild(Sprite::plain({5000, 5000}, kBlue, 255));
    Node* outer = scene->addChild(make<Window>(Rect(100, 100, 200, 200)));
    outer->addChild(ColorLayer::create(kRed, 255));
    outer->addChild(make<Window>(Rect(200, 200, 400, 400)))->addChild(ColorLayer::create(kGreen, 255));
    outer->addChild(ColorLayer::create(kWhite, 255, Size(540, 120)));
    draw();

    EXPECT_EQ(at(99, 240), kBlack);
    EXPECT_EQ(at(100, 240), kBlue);
    EXPECT_EQ(at(370, 240), kBlack);
    EXPECT_EQ(at(175, 75), kRed);
    // The outer window covers 150 to 250 across and 50 to 150 up. The inner one reaches further
    // right and up but shows only in the overlap, from (200, 100) to (250, 150).
    EXPECT_EQ(at(249, 149), kGreen);
    EXPECT_EQ(at(250, 149), kBlue);
    // White is added after the inner window and lies outside it, so it shows only if the outer
    // clip is back; the next check sees that it still ends at 150.
    EXPECT_EQ(at(175, 55), kWhite);
    EXPECT_EQ(at(149, 55), kBlue);
    // Touches count from the top left: (110 - 100) * 2 = 20 and 960 - 20 * 2 = 920.
    EXPECT_EQ(director.viewport().fromTouch({110, 20}), Vec2(20, 920));
}

TEST_F(DrawingTest, ProgressTimersShowTheirShare) {
    scene->addChildAt(ProgressTimer::bar(whole(), {1, 0}), {100, 100})->setPercentage(25);
    scene->addChildAt(ProgressTimer::radial(whole()), {200, 100})->setPercentage(37.5f);
    auto* reversed =
        scene->addChildAt(ProgressTimer::radial(whole(), ProgressTimer::Sweep::CounterClockwise), {300, 100});
    reversed->run(progressTo(0.1f, 25));
    run(6);
    draw();
    EXPECT_EQ(at(112, 110), kGreen);
    EXPECT_EQ(at(108, 110), kBlack);
    EXPECT_EQ(at(218, 118), kGreen);
    // 37.5 percent is 135 degrees clockwise from the top. This point lies at about 108 degrees and
    // shows; the next, at about 162, does not.
    EXPECT_EQ(at(215, 95), kBlue);
    EXPECT_EQ(at(205, 85), kBlack);
    EXPECT_EQ(at(290, 110), kRed);
    EXPECT_EQ(at(310, 110), kBlack);
}

TEST_F(DrawingTest, TransitionsShowBothScenesInTheirPlaces) {
    // The leaving scene is red, the arriving one green; the second point lies one tile right of the first.
    const std::tuple<Transition, Color, Color, Color> halfway[] = {
        {Transition::fade(1), kBlack, kBlack, kBlack},
        {Transition::slideFromLeft(1), kGreen, kGreen, kRed},
        {Transition::slideFromRight(1), kRed, kRed, kGreen},
        {Transition::tilesToTopRight(1), kGreen, kGreen, kRed},
        {Transition::tilesAtRandom(1), kGreen, kRed, kGreen},
    };
    for (const auto& [transition, bottomLeft, nextTile, topRight] : halfway) {
        director.replaceScene(Scene::holding(ColorLayer::create(kRed, 255)));
        run();
        director.replaceScene(Scene::holding(ColorLayer::create(kGreen, 255)), transition);
        // Stops about halfway through the one-second change. The row for random tiles names fixed
        // colours, so it holds only while the tiles come in the same order on every run.
        run(31);
        draw();
        EXPECT_EQ(at(30, 30), bottomLeft);
        EXPECT_EQ(at(90, 30), nextTile);
        EXPECT_EQ(at(510, 930), topRight);
    }
}

TEST_F(DrawingTest, LabelsWrapInTheirBoxAndUseTheirGlyphs) {
    const auto hasInk = [&](Rect area) {
        for (int y = area.y; y < area.top(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                if (at(x, y).r > 200)
                    return true;
        return false;
    };
    // At size 30 the box of 100 holds three characters a line, so seven make lines of 3, 3 and 1.
    // The last byte is not valid UTF-8; the text before it still shows, and nothing about it is
    // listed as missing.
    scene->addChildAt(TextLabel::create("小心路上的油桶\xFF", "Arial", 30, {100, 300}, Align::Left),
                      {100, 800});
    package.write("font.fnt", "common lineHeight=20\npage file=\"page.png\"\n"
                              "char id=49 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=30\n");
    Node* bitmap = scene->addChildAt(BitmapLabel::create("1?1", "font.fnt"), {100, 100});
    scene->addChildAt(AtlasLabel::create("CA", "page.png", {20, 20}, 'A'), {300, 100});
    draw();

    EXPECT_TRUE(hasInk({50, 920, 100, 30}));
    EXPECT_TRUE(hasInk({50, 850, 30, 25})) << "the third line";
    EXPECT_FALSE(hasInk({150, 650, 390, 310}));
    EXPECT_FALSE(hasInk({50, 650, 100, 180}));
    // Only the two characters with a glyph advance, by 30 each; the one without adds no width.
    EXPECT_EQ(bitmap->size(), Size(60, 20));
    EXPECT_EQ(at(110, 100), kGreen);
    // Tiles count from 'A' along the rows, two to a row on this page: A is red, B green, and C,
    // the first of the second row, blue.
    EXPECT_EQ(at(290, 100), kBlue);
    EXPECT_EQ(at(310, 100), kRed);
    EXPECT_THAT(files::missingAssets(), ElementsAre("font.fnt U+003F"));
}

TEST_F(DrawingTest, ParticlesStayBehindAMovingEmitterWhichRemovesItself) {
    package.write("puff.plist", R"(<plist><dict><key>texture</key><string>page.png</string>
        <key>maxParticles</key><integer>3</integer><key>emissionRate</key><integer>600</integer>
        <key>duration</key><real>0.05</real><key>life</key><real>0.5</real><key>startSize</key><real>40</real>
        <key>startColor</key><string>1 1 1 1</string><key>endColor</key><string>1 1 1 1</string></dict></plist>)");
    auto* puff = scene->addChildAt(ParticleSystem::fromFile("puff.plist"), {100, 100});
    puff->removeWhenFinished();
    // 600 a second for 0.05 seconds would make 30 particles; maxParticles holds them at 3.
    run(5);
    puff->setPosition({400, 400});
    draw();
    EXPECT_EQ(puff->particleCount(), 3u);
    EXPECT_EQ(at(100, 90), kBlue);
    run(30);
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(DrawingTest, SmokeRisesFromItsEmitterWithoutEnd) {
    ParticleStyle style = ParticleStyle::smoke();
    style.texture = "page.png";
    auto* smoke = scene->addChildAt(ParticleSystem::create(style), {270, 100});
    run(60 * 30);
    draw();
    EXPECT_GT(smoke->particleCount(), 100u);
    EXPECT_LE(smoke->particleCount(), 150u);
    const Color above = at(270, 200);
    EXPECT_GT(above.r + above.g + above.b, 90);
    EXPECT_EQ(at(270, 50), kBlack);
    EXPECT_EQ(at(150, 200), kBlack);
}

TEST_F(DrawingTest, APreloadedPictureIsTheOneShownLaterAndOutlastsOnlyOneChangeOfSceneUnused) {
    director.prepareToDraw();
    package.write("backdrop.png", package.read("page.png"));
    package.write("unused.png", package.read("page.png"));
    TextureCache& cache = TextureCache::shared();
    cache.preload("backdrop.png");
    cache.preload("unused.png");
    // Weak pointers watch the textures without keeping them alive; a shared one held here would
    // keep the expired checks below from ever passing.
    const std::weak_ptr<Texture> backdrop = cache.texture("backdrop.png");
    const std::weak_ptr<Texture> unused = cache.texture("unused.png");

    // A screen that is still arriving readies the pictures of the next one.
    director.replaceScene(Scene::create("arriving"), Transition::fade(0.5f));
    run(40);
    EXPECT_FALSE(backdrop.expired());
    EXPECT_FALSE(unused.expired());

    Scene* next = Scene::create("next");
    const Sprite* shown = next->addChildAt(Sprite::fromFile("backdrop.png"), {270, 480});
    director.replaceScene(next);
    run();
    EXPECT_EQ(shown->frame()->texture, backdrop.lock());
    // This is the second change of scene. No sprite used this texture in either scene, so it goes,
    // while the sprite in the running scene keeps the other one until the change after.
    EXPECT_TRUE(unused.expired());
    draw();
    EXPECT_EQ(at(260, 490), kRed);
    EXPECT_EQ(at(280, 490), kGreen);
    EXPECT_EQ(at(270, 470), kBlue);

    director.replaceScene(Scene::create("last"));
    run();
    EXPECT_TRUE(backdrop.expired());
}

TEST_F(DrawingTest, APreloadOutlastsAScenePushedOverTheSceneThatMadeItAndPopped) {
    package.write("next.png", package.read("page.png"));
    TextureCache::shared().preload("next.png");
    const std::weak_ptr<Texture> next = TextureCache::shared().texture("next.png");
    // Pushing and popping changes the running scene four times, yet none of these may count
    // against the preload. The two replaceScene calls below do count.
    for (int time = 0; time < 2; ++time) {
        director.pushScene(Scene::create("page"));
        run();
        director.popScene();
        run();
    }
    EXPECT_FALSE(next.expired());

    director.replaceScene(Scene::create("other"));
    run();
    director.replaceScene(Scene::create("last"));
    run();
    EXPECT_TRUE(next.expired());
}

TEST_F(DrawingTest, WhatIsMissingIsRecordedAndShowsNothing) {
    const LogCapture log;
    package.write("broken.png", package.read("page.png").substr(0, 70));
    // The second round asks for the same names again, so that the list and the log can show that
    // each is reported once.
    for (int time = 0; time < 2; ++time) {
        scene->addChildAt(Sprite::fromFrame("outside.png"), {100, 100})
            ->run(animate(AnimationCache::shared().get("dance")));
        TextureCache::shared().preload("absent.png");
        TextureCache::shared().preload("broken.png");
        scene->addChildAt(Sprite::fromFile("absent.png"), {100, 100});
        scene->addChildAt(Sprite::fromFile("broken.png"), {100, 100});
        scene->addChild(ParticleSystem::fromFile("sheet.png"));
        audio::playEffect("bang.ogg");
        run(2);
        draw();
    }
    EXPECT_EQ(at(100, 100), kBlack);
    EXPECT_THAT(files::missingAssets(),
                ElementsAre("absent.png", "bang.ogg", "broken.png", "dance", "outside.png", "sheet.png"));
    EXPECT_EQ(std::ranges::count(log.text(), '\n'), 6) << "once each:\n" << log.text();
}
