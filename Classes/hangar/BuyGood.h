#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class BuyGood : public engine::Layer {
public:
    static BuyGood* create() { return engine::make<BuyGood>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
