#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

/// The splash screen, behind which the bubble game loads its sheets and the player's data.
class LogoLayer : public engine::Layer {
public:
    static LogoLayer* create() { return engine::makeInitialized<LogoLayer>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }

    bool init();

    /// Loads the sheets that all later screens draw from.
    static bool LoadResource();

    /// False when the coins and props could not be loaded; the game goes on with a new player's.
    static bool initUserData();

private:
    void actionFinished();
};
