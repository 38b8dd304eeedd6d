#pragma once

#include "Screen.h"

#include <span>

/// The screens of the bubble game; it normally starts on the first.
std::span<const Screen> bubbleScreens();

/// Loads what the screens before it would have loaded, chooses the story and level, and builds `screen`.
engine::Scene* openBubbleScreen(const Screen& screen, int story, int level);
