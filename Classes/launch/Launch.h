#pragma once

#include "core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

enum class Game { Bubble, Race };

/// Where the library starts. As it stands: on the bubble game's logo.
struct Start {
    Game game = Game::Bubble;
    std::string screen = {}; ///< One of `screenNames(game)`; empty for the first.
    int story = 1;           ///< With `level`, the bubble game's present choice.
    int level = 1;
};

/// The class names of the screens that `game` can start on.
std::vector<std::string> screenNames(Game game);

/// Starts the application on a surface of so many pixels. Does nothing when it runs already.
void launch(engine::Size surface, const Start& start = {});
