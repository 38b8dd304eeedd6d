/*
 * Loads an animation pack from inline XML and checks what reaches the animation cache, how a
 * sprite plays it and what is left after the pack is freed. A second test purges the frame cache
 * between two races and expects the cached animation to survive as the same object.
 */
#include "AnimationLibrary.h"
#include "Engine.h"
#include "RaceTest.h"
#include "io/Files.h"

using namespace engine;
using namespace testing;

namespace {

using Animations = RaceTest;

std::vector<std::string> framesOf(const std::string& name) {
    std::vector<std::string> names;
    // The animation must be in the cache already, since the result of the lookup is dereferenced
    // directly.
    for (const FramePtr& frame : AnimationCache::shared().get(name)->frames)
        names.push_back(frame->name);
    return names;
}

class AnimationPacks : public ScreenTest {
protected:
    /// The pack of the test names a frame that no sheet holds, on purpose.
    void TearDown() override {}
};

TEST_F(AnimationPacks, APackDefinesReplacesAndFreesThem) {
    start("MainScene");
    AnimationLibrary& library = *Singleton<AnimationLibrary>::getInstance();
    // The pack mixes in odd input: a name and delay outside any animation element, the delay
    // "soon", which is read as 0, and "True" with a capital, which does not count as true.
    library.loadAnimations("extra.xml", R"(<pack><name>stray</name><delay>1</delay>
        <animation><name>baozha</name><delay>0.25</delay><flipX>true</flipX><flipY>True</flipY>
          <spriteFrame>rock01.png</spriteFrame><spriteFrame>nowhere.png</spriteFrame></animation>
        <animation><name>still</name><delay>soon</delay><spriteFrame>rock02.png</spriteFrame></animation>
        </pack>)");

    // The frame that no sheet holds is replaced by another picture, not dropped, so the animation
    // keeps its two frames.
    EXPECT_THAT(framesOf("baozha"), ElementsAre("rock01.png", "texiao (1).png"));
    EXPECT_THAT(files::missingAssets(), ElementsAre("nowhere.png"));
    EXPECT_EQ(AnimationCache::shared().get("baozha")->delay, 0.25f);
    EXPECT_EQ(AnimationCache::shared().get("still")->delay, 0);

    const engine::Ref<Sprite> sprite = GameScene::gameLayer->addChild(Sprite::create());
    sprite->run(library.getSequence("baozha"));
    player->run();
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    EXPECT_EQ(sprite->frame()->name, "rock01.png");

    library.freeAnimations("extra.xml");
    EXPECT_EQ(library.getAnimate("still"), nullptr);
    EXPECT_EQ(library.getSequence("stray"), nullptr);
}

TEST_F(Animations, ARaceAfterAPurgeFindsItsFramesWithoutReadingThePacksAgain) {
    beginRace();
    const AnimationPtr before = AnimationCache::shared().get("baozha");
    FrameCache::shared().purge();
    raceAgain();
    player->wait(10);
    // Compares the pointers: a pack read again would have put a new object into the cache.
    EXPECT_EQ(AnimationCache::shared().get("baozha"), before);
}

} // namespace
