/*
 * Steps that drive a player from scene to scene, where one that does not come throws an exception
 * with its name.
 */
#include "Tours.h"

#include <stdexcept>

void require(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error("the tour did not reach " + what);
}

void reach(Player& player, const std::string& scene) {
    require(player.waitForScene(scene), scene);
    player.wait(2);
}

void tapThrough(Player& player, const std::string& picture, const std::string& scene) {
    player.tapOn(picture);
    reach(player, scene);
}
