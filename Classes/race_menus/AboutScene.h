#pragma once

#include "InfoScreen.h"

/// The game's name and kind, and the publisher and service phone number that the host has set.
class AboutScene : public InfoScreen {
public:
    static AboutScene* create() { return engine::makeInitialized<AboutScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

private:
    void backCallback() override;
};
