#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class HeroType : public engine::Layer {
public:
    static inline int heroType = 0; ///< The selected boat.

    /// By boat: attack, health, defence, speed and steering.
    static inline int dps[6][5] = {{2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4},
                                   {5, 5, 5, 5, 5}, {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}};

    static HeroType* create() { return engine::make<HeroType>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
