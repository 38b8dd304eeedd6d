#pragma once

#include "SelectionLayer.h"
#include "scene/Scene.h"

/// The level selection: a grid of the current story's levels, with the stars won on each.
class LevelLayer : public SelectionLayer {
public:
    LevelLayer() : SelectionLayer(LayerType::LevelSelection) {}

    static LevelLayer* create() { return engine::makeInitialized<LevelLayer>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }

    bool init();

private:
    void initData();
    void initAnimation();
    void initMenu();
    void addLevelButtons(int count, int cleared);

    void menuLevelCallback(engine::Node* item);
    void menuBackCallback();
    void onBackKey() override;

    engine::Layer* m_content = nullptr; ///< Everything that shrinks away when a level is picked.
    std::vector<engine::Ref<engine::MenuItem>> m_levelButtons;
};
