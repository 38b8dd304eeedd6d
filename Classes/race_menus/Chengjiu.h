#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class Chengjiu : public engine::Layer {
public:
    static inline int isChengjiu[19] = {}; ///< 1 for each achievement that has been reached.

    static Chengjiu* create() { return engine::make<Chengjiu>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
