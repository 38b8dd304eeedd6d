#pragma once

#include "scene/Scene.h"

#include <string_view>

/// A screen that a game can start on.
struct Screen {
    std::string_view name; ///< The class name of its layer.
    engine::Scene* (*scene)();
};
