#pragma once

#include "River.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

#include <array>

/// The water under the race layer, and the way into a race.
class MainScene : public engine::Layer {
public:
    // The tags of the race scene's layers.
    static constexpr int kPauseLayerTag = 10;
    static constexpr int kRaceLayerTag = 11;
    static constexpr int kResultBoardTag = 12;

    /// A new race, from the stage `GameScene::levelID`.
    static engine::Scene* scene();

    /// Loads the race's eleven animation packs with their sheets, once. Later calls only bring back the
    /// sheets that a purge of the frame cache took.
    static void loadPacks();

    /// Readies the pictures that fill the screen in the first frame of a race from the stage
    /// `GameScene::levelID`, each a long decode, so that this frame need not wait for them.
    static void preload();

    /// Readies the same for any stage, on a screen that may start a race from a tap.
    static void preloadAnyStage();

    /// Starts the track `GameScene::bgID`.
    static void playTrack();

    /// Stops the music and fades to `next`.
    static void leaveFor(engine::Scene* (*next)());

    /// A handler for a menu that was shown over a paused director, which it resumes.
    static void menuCloseCallback();

protected:
    /// Readies the pictures of the water of `theme` for a later `layWater`.
    static void preloadWater(Theme theme);

    /// Replaces the water by that of `theme`.
    void layWater(Theme theme);

    /// Moves the water down; a tile that is far below goes on top.
    void scrollWater(float distance);

private:
    std::array<engine::Sprite*, 3> waterTiles{};
};
