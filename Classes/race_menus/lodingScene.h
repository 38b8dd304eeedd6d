#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

/// The loading screen, which leads into the race. Its bar is a timed show: all is loaded long before, but for
/// the race's largest pictures, which are decoded meanwhile.
class lodingScene : public engine::Layer {
public:
    static lodingScene* create() { return engine::makeInitialized<lodingScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    void callhuang() { isLoadDone = true; } ///< The marker has arrived.
    void lodingziyuan();                    ///< Enters the race once it has.

    bool isLoadDone = false;
};
