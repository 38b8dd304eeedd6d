/*
 * Starts the application with the delegate of the chosen game and a first scene looked up by name.
 * `launch` gives the delegate a closure, so the scene is built only when that closure is called.
 * The list of names and the lookup read the same screens, so a listed name can be started.
 */
#include "Launch.h"

#include "AppDelegate.h"
#include "BubbleScreens.h"
#include "RaceDelegate.h"
#include "RaceScreens.h"
#include "scene/Director.h"

using namespace engine;

namespace {

std::span<const Screen> screensOf(Game game) {
    return game == Game::Bubble ? bubbleScreens() : raceScreens();
}

Scene* firstScene(const Start& start) {
    const auto screens = screensOf(start.game);
    const auto named = std::ranges::find(screens, start.screen, &Screen::name);
    // A name that matches no screen falls back to the first entry, so each game must list at least
    // one screen.
    const Screen& screen = named != screens.end() ? *named : screens.front();
    return start.game == Game::Bubble ? openBubbleScreen(screen, start.story, start.level)
                                      : openRaceScreen(screen);
}

} // namespace

std::vector<std::string> screenNames(Game game) {
    std::vector<std::string> names;
    for (const Screen& screen : screensOf(game))
        names.emplace_back(screen.name);
    return names;
}

void launch(Size surface, const Start& start) {
    Director& director = Director::shared();
    if (director.isLaunched())
        return;
    director.setSurfaceSize(surface);
    // `start` is captured by copy, because the closure may run after a default or temporary
    // argument is gone.
    const auto open = [start] { return firstScene(start); };
    director.launch(start.game == Game::Race ? std::make_unique<RaceDelegate>(open)
                                             : std::make_unique<AppDelegate>(open));
}
