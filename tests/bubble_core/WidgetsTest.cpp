/*
 * Puts single widgets in front of a running board and checks what they show: the picture names on
 * their visible nodes, their place and scale over time, or the pixels of a drawn frame. The tests
 * that need time or pixels hang their node into the running scene with stage and then let player
 * run frames or take a picture. The others question a node that was never staged, since pictures
 * walks whatever tree it is given. A staged node stays in the scene until its test ends, so later
 * nodes join earlier ones.
 */
#include "BoardFixture.h"
#include "BubbleSprite.h"
#include "Engine.h"
#include "GameProgress.h"
#include "Number.h"
#include "PauseDialog.h"
#include "ShakeAction.h"
#include "io/Files.h"
#include "render/Renderer.h"

using namespace engine;
using namespace testing;

namespace {

/// Draws each outlined shape once on black, at ten units a metre and through the middles of pixels.
class ShapeSheet : public Node {
    // The black ground makes a pixel's value depend on the shape alone. The odd .05 in the
    // coordinates puts lines on pixel centres: 1.05 metres times 10 is 10.5, the middle of pixel
    // 10, so a line one pixel wide covers one known column or row.
    void draw(Renderer& renderer) override {
        renderer.fillRect({0, 0, 540, 960}, {{0, 0, 0}, kOpaque});
        m_shapes.drawOn(renderer);
        const b2Vec2 triangle[] = {{1.05f, 11.05f}, {9.05f, 11.05f}, {1.05f, 19.05f}};
        m_shapes.DrawAABB({{1.05f, 1.05f}, {9.05f, 5.05f}}, {1, 0, 0});
        m_shapes.DrawSolidPolygon(triangle, 3, {0, 1, 0});
        m_shapes.DrawCircle({20.05f, 5.05f}, 4, {0, 0, 1});
        m_shapes.DrawSolidCircle({20.05f, 15.05f}, 4, {0, 1}, {1, 1, 0});
        m_shapes.DrawTransform({{30.05f, 5.05f}, b2Rot(radians(90))});
    }

    GLESDebugDraw m_shapes{10};
};

/// Runs a board only to have the sheets loaded.
class Widgets : public BoardFixture {
protected:
    Widgets() { open({"2.......", "........"}); }

    // Lists the picture names in the order the visible nodes are visited, so tests may check order
    // as well as content. A node without an appearance, such as a plain container, adds no entry.
    static std::vector<std::string> pictures(const Node& root) {
        std::vector<std::string> names;
        root.forEachVisible([&](const Node& node) {
            if (const auto shown = node.appearance())
                names.push_back(shown->content);
        });
        return names;
    }

    /// Puts `node` in front of the board.
    template <class T>
    static T* stage(T* node) {
        return Director::shared().runningScene()->addChild(node, 1);
    }
};

TEST_F(Widgets, ANumberShowsAndAlignsItsCharacters) {
    Number* number = Number::create();
    // Without a key name there is no picture to choose for a digit, so the number has to stay
    // empty instead of asking for a file that does not exist.
    number->setNumber(5);
    EXPECT_THAT(pictures(*number), IsEmpty());

    number->setKeyName("source/g");
    // Eighteen characters go in and fourteen come out: a longer text is cut at that length.
    number->setNumber("123456789012345678");
    EXPECT_THAT(pictures(*number), SizeIs(14));
    // The offset is a share of a character's width by which neighbours overlap. Each step is 1 -
    // 0.1 = 0.9 widths, so from the first to the third character it is 1.8 widths. The decimal
    // point is a character of its own, drawn from the picture ending in "p".
    number->setOffsetX(0.1f);
    number->setNumber(2.5f);
    EXPECT_THAT(pictures(*number), ElementsAre("source/g2.png", "source/gp.png", "source/g5.png"));

    // Both references are used again after each change of alignment, so the check relies on
    // setAlignment moving these same characters and not building new ones.
    const Node& first = *number->children()[0];
    const Node& last = *number->children()[2];
    EXPECT_FLOAT_EQ(first.boundingBox().x, 0);
    EXPECT_FLOAT_EQ(last.x() - first.x(), first.size().width * 1.8f);
    number->setAlignment(NUMBER_ALIGNMENT::Right);
    EXPECT_NEAR(last.boundingBox().right(), 0, 0.001);
    number->setAlignment(NUMBER_ALIGNMENT::Center);
    EXPECT_NEAR(first.x(), -last.x(), 0.001);
}

TEST_F(Widgets, IceReplacesTheShellAndCracksReplaceTheIce) {
    BubbleSprite* duck = BubbleSprite::create({kDuck, kShell});
    duck->addFreeze();
    EXPECT_THAT(pictures(*duck), ElementsAre("yazi.png", "buff_frozen_thorn.png"));
    duck->addRupture();
    EXPECT_THAT(pictures(*duck), ElementsAre("yazi.png", "buff_frozen_rupture.png"));
}

// Whatever shows on a bubble lies on one page, so that a whole board, even while it falls, is one draw call.
TEST_F(Widgets, EveryAnimationOfABubbleHasItsFramesOnTheBoardsPageAndAFiniteOneGoes) {
    // Collects the textures of every frame seen in both loops. The closing check wants exactly one
    // entry that is not null, so a single frame from a second page fails the test.
    std::set<const Texture*> pages;
    const auto notePages = [&](const Node& bubble) {
        bubble.forEachVisible([&](const Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame())
                pages.insert(sprite->frame()->texture.get());
        });
    };

    using enum BubbleSprite::Emotion;
    for (int animal = 0; animal < kAnimals; ++animal) {
        for (const auto emotion : {Angry, Smile, Sorrow, Wink}) {
            BubbleSprite* bubble = stage(BubbleSprite::create({animal, kShell}));
            bubble->playElfAnimation(emotion, true, 0.5f);
            // After one second the emotion is the third picture, on its frame 0006; 0.2 seconds
            // later it has removed itself and the bubble's own two pictures remain.
            player->wait(1);
            notePages(*bubble);
            EXPECT_THAT(pictures(*bubble), ElementsAre(_, _, EndsWith("0006.png")));
            player->wait(0.2f);
            EXPECT_THAT(pictures(*bubble), SizeIs(2));
        }
    }

    const std::pair<int, std::string> overlays[] = {{4, "YSheep"},  {6, "Poison"},  {7, "Bomb"},
                                                    {11, "Cobweb"}, {16, "WSheep"}, {17, "Swirl"}};
    for (const auto& [overlay, name] : overlays) {
        BubbleSprite* bubble = stage(BubbleSprite::create({kDuck, overlay}));
        bubble->playBuffAnimation(false, 0);
        // An overlay must still be showing after 2.1 seconds, as the last picture visited.
        player->wait(2.1f);
        notePages(*bubble);
        EXPECT_THAT(pictures(*bubble).back(), StartsWith(name));
    }
    EXPECT_THAT(files::missingAssets(), IsEmpty());
    EXPECT_THAT(pages, ElementsAre(NotNull()));
}

TEST_F(Widgets, AShakeGrowsWithinItsStrengthsAndEndsWhereItBegan) {
    const Vec2 home(100, 200);
    Node* node = stage(make<Node>());
    node->setPosition(home);
    node->run(ShakeAction::createWithStrength(0.5f, 30, 3));

    float widest = 0;
    for (int frame = 1; frame <= 32; ++frame) {
        player->run();
        const Vec2 offset = node->position() - home;
        // The sideways limit grows by one unit a frame and reaches the strength of 30 at frame 30,
        // while the upright limit of 3 holds from the start. Two more frames let the action
        // finish, after which the position must equal home exactly. The check on widest rules out
        // a shake that hardly moves.
        EXPECT_LE(std::abs(offset.x), frame);
        EXPECT_LE(std::abs(offset.y), 3);
        widest = std::max(widest, std::abs(offset.x));
    }
    EXPECT_GT(widest, 10);
    EXPECT_EQ(node->position(), home);
}

TEST_F(Widgets, ADialogGrowsByItsPopMode) {
    struct Pop {
        PopMode mode;
        Matcher<float> early, late;
        float last;
    };
    const Pop pops[] = {{PopMode::None, 0.5f, 0.5f, 0.5f},
                        {PopMode::BackIn, Lt(0.5f), Lt(1), 1},
                        {PopMode::BackOut, Gt(0.5f), Gt(1), 1},
                        {PopMode::BackInOut, Lt(0.5f), Gt(1), 1}};
    for (const Pop& pop : pops) {
        PauseDialog* dialog = stage(PauseDialog::create(PopMode::None));
        dialog->setPopMode(pop.mode);
        dialog->popUp();
        // Samples the scale at 0.41, 0.82, 1.23, 1.64 and 2.05 seconds; the middle two are let
        // pass. An early value under 0.5 shows a pull back at the start, and a late one over 1 an
        // overshoot before the scale settles at 1. Without a mode it stays at 0.5 throughout.
        for (const Matcher<float>& scale :
             std::vector<Matcher<float>>{pop.early, _, _, pop.late, FloatEq(pop.last)}) {
            player->wait(0.41f);
            EXPECT_THAT(dialog->scale().x, scale) << "mode " << static_cast<int>(pop.mode);
        }
    }
}

TEST_F(Widgets, DebugShapesAreOutlinedAndSolidOnesFilledAtHalfStrength) {
    stage(make<ShapeSheet>());
    Image image = *player->picture();

    struct Probe {
        const char* what;
        int x, y;
        std::array<int, 3> color;
    };
    // An empty colour is black. A fill shows as a quarter of the full channel, 255 / 4 = 63.75,
    // hence 64 with a tolerance of 1. The disc's axis points up from its centre at y 150, so y 170
    // lies on the line and y 130 on the fill alone. The quarter turn sends the x axis up and the y
    // axis to the left.
    const Probe probes[] = {{"box, closing edge", 10, 30, {255, 0, 0}},
                            {"box, top", 50, 50, {255, 0, 0}},
                            {"box, inside", 50, 30, {}},
                            {"triangle, edge", 50, 110, {0, 255, 0}},
                            {"triangle, inside", 30, 130, {0, 64, 0}},
                            {"ring, edge", 240, 51, {0, 0, 255}},
                            {"ring, inside", 220, 50, {}},
                            {"disc, axis", 200, 170, {255, 255, 0}},
                            {"disc, inside", 200, 130, {64, 64, 0}},
                            {"turned x axis", 300, 52, {255, 0, 0}},
                            {"turned y axis", 298, 50, {0, 255, 0}}};
    for (const Probe& probe : probes) {
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(image.at(probe.x, 959 - probe.y)[channel], probe.color[channel], 1) << probe.what;
    }
}

TEST_F(Widgets, StarsOnceLitStayLit) {
    GameProgress* bar = GameProgress::create(600, 1200, 1800);
    // The score may fall back, as from 600 to 590, without putting out a star, and may pass
    // several marks at once: going from 590 to 1800 lights the second and third together.
    for (const auto& [score, stars] : {std::pair(599, 0), {600, 1}, {590, 1}, {1800, 3}, {1790, 3}}) {
        bar->setProgress(score, 0);
        EXPECT_EQ(bar->getStarLevel(), stars) << score;
        EXPECT_THAT(pictures(*bar), Contains("integration_star.png").Times(stars));
    }
}

TEST_F(Widgets, EveryParticleEffectHasItsFiles) {
    // Runs one past either end of the valid types: 0 and 9 must give null, and 1 to 8 an effect.
    for (int type = 0; type <= 9; ++type) {
        const auto* effect = ParticleManager::shareParticleManager()->particleWithType(ParticleType(type));
        EXPECT_EQ(effect != nullptr, type >= 1 && type <= 8) << type;
    }
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

} // namespace
