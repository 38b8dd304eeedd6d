#pragma once

#include "scene/Layer.h"
#include "scene/Scene.h"

/// The comic before every race: ten panels enter one after the other, and the loading screen follows.
class donghuaScene : public engine::Layer {
public:
    static donghuaScene* create() { return engine::makeInitialized<donghuaScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    /// Brings in the panel whose turn it is, and goes on to the next when it has settled.
    void showPanel(size_t turn);
    static void call9(); ///< The last panel has been read.
};
