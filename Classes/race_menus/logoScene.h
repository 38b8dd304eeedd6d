#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

/// The race game's entry: two logos on white, a second each, and then the main menu.
class logoScene : public engine::Layer {
public:
    static logoScene* create() { return engine::makeInitialized<logoScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

    /// Loads the player's record and the sheets and animations of all live screens.
    static void loadGame();

private:
    void updateLoad();  ///< Changes to the second logo.
    void updateLoad1(); ///< Opens the main menu.

    engine::Node* m_firstLogo = nullptr;
};
