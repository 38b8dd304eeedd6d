#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class HelpScene : public engine::Layer {
public:
    static HelpScene* create() { return engine::make<HelpScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
