#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

class AboutScene : public engine::Layer {
public:
    static AboutScene* create() { return engine::make<AboutScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
};
