#pragma once

#include "scene/Layer.h"

/// One tall picture to scroll through. It has no way back of its own.
class InfoLayer : public engine::Layer {
public:
    static InfoLayer* create() { return engine::makeInitialized<InfoLayer>(); }

    bool init();
};
