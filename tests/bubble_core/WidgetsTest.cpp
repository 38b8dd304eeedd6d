#include "BoardFixture.h"
#include "BubbleSprite.h"
#include "GameProgress.h"
#include "Number.h"
#include "io/Files.h"

using namespace engine;
using namespace testing;

namespace {

/// Runs a board only to have the sheets loaded.
class Widgets : public BoardFixture {
protected:
    Widgets() { open({"2.......", "........"}); }

    static std::vector<std::string> pictures(const Node& root) {
        std::vector<std::string> names;
        root.forEachVisible([&](const Node& node) {
            if (const auto shown = node.appearance())
                names.push_back(shown->content);
        });
        return names;
    }
};

TEST_F(Widgets, ANumberShowsAndAlignsItsCharacters) {
    Number* number = Number::create();
    number->setNumber(5);
    EXPECT_THAT(pictures(*number), IsEmpty());

    number->setKeyName("source/g");
    number->setNumber("123456789012345678");
    EXPECT_THAT(pictures(*number), SizeIs(14));
    number->setOffsetX(0.1f);
    number->setNumber(2.5f);
    EXPECT_THAT(pictures(*number), ElementsAre("source/g2.png", "source/gp.png", "source/g5.png"));

    const Node& first = *number->children()[0];
    const Node& last = *number->children()[2];
    EXPECT_FLOAT_EQ(first.boundingBox().x, 0);
    EXPECT_FLOAT_EQ(last.x() - first.x(), first.size().width * 1.8f);
    number->setAlignment(NUMBER_ALIGNMENT::Right);
    EXPECT_NEAR(last.boundingBox().right(), 0, 0.001);
}

TEST_F(Widgets, IceReplacesTheShellAndCracksReplaceTheIce) {
    BubbleSprite* duck = BubbleSprite::create({kDuck, kShell});
    duck->addFreeze();
    EXPECT_THAT(pictures(*duck), ElementsAre("yazi.png", "buff_frozen_thorn.png"));
    duck->addRupture();
    EXPECT_THAT(pictures(*duck), ElementsAre("yazi.png", "buff_frozen_rupture.png"));
}

TEST_F(Widgets, StarsOnceLitStayLit) {
    GameProgress* bar = GameProgress::create(600, 1200, 1800);
    for (const auto& [score, stars] : {std::pair(599, 0), {600, 1}, {590, 1}, {1800, 3}, {1790, 3}}) {
        bar->setProgress(score, 0);
        EXPECT_EQ(bar->getStarLevel(), stars) << score;
        EXPECT_THAT(pictures(*bar), Contains("integration_star.png").Times(stars));
    }
}

TEST_F(Widgets, EveryParticleEffectHasItsFiles) {
    for (int type = 0; type <= 9; ++type) {
        const auto* effect = ParticleManager::shareParticleManager()->particleWithType(ParticleType(type));
        EXPECT_EQ(effect != nullptr, type >= 1 && type <= 8) << type;
    }
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

} // namespace
