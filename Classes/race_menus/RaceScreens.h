#pragma once

#include "Screen.h"

#include <span>

/// The screens of the race game; it normally starts on the first.
std::span<const Screen> raceScreens();

/// Loads what the screens before it would have loaded, and builds `screen`.
engine::Scene* openRaceScreen(const Screen& screen);
