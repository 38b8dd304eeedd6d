#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class MainMenuScene : public engine::Layer {
public:
    static inline int gameDay = 0; ///< On how many days the menu has been opened.
    static inline int dangday = 0; ///< The day of the month that was counted last.

    static MainMenuScene* create() { return engine::make<MainMenuScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
