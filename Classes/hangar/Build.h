#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class Build : public engine::Layer {
public:
    static inline int isBuyZhuanbei[6][5] = {}; ///< Upgrade levels bought, by boat and attribute.

    static Build* create() { return engine::make<Build>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
