#pragma once

#include "Engine.h"
#include "TempDirectory.h"
#include "io/Files.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// An empty scene of 540 x 960 on the stage, with a package and a writable directory of its own.
class Stage : public testing::Test {
protected:
    Stage() {
        struct Bare : Application {
            bool onLaunch() override { return true; }
            void onBackground() override { Director::shared().pause(); }
            void onForeground() override { Director::shared().resume(); }
        };
        files::setDirectories(package.path(), data.path());
        director.setSurfaceSize({540, 960});
        director.setDesignSize({540, 960});
        director.replaceScene(scene);
        director.launch(std::make_unique<Bare>());
    }

    ~Stage() override {
        director.shutDown();
        // The next test has a package of its own, whose pictures may have the same names.
        FrameCache::shared().purge();
        TextureCache::shared().purge();
        EXPECT_EQ(Object::liveCount(), 0);
    }

    void run(int frames = 1) {
        while (frames-- > 0)
            director.step(1.0f / 60);
    }

    void tap(Vec2 point) {
        director.input().touchBegan(0, point);
        director.input().touchEnded(0, point);
    }

    /// A call-back that adds `word` to `heard`.
    Callback note(const std::string& word) {
        return {scene, [this, word] { heard.push_back(word); }};
    }

    TempDirectory package;
    TempDirectory data;
    Director& director = Director::shared();
    Scene* scene = Scene::create("first");
    std::vector<std::string> heard;
};
