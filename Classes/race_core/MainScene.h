#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

/// The water under the race layer, and the way into a race.
class MainScene : public engine::Layer {
public:
    /// A new race, from the stage `GameScene::levelID`.
    static engine::Scene* scene();

    /// Loads the race's eleven animation packs with their sheets, once. Later calls only bring back the
    /// sheets that a purge of the frame cache took.
    static void loadPacks();
};
