#pragma once

#include "Crow.h"
#include "River.h"

/// Where a set of bank scenery stands.
enum class SceneryPlace { OnScreen, AboveScreen };

/// One set of scenery for both banks, picked and placed at random. Each piece has its z-order set.
std::vector<Crow*> makeScenery(Theme theme, SceneryPlace place);
