/*
 * Puts the sound switches in front of the audio calls and supplies small number helpers.
 */
#include "iTools.h"

#include "Engine.h"

using namespace engine;

void iTools::playEffect(const std::string& name) {
    if (isSound0)
        audio::playEffect(name);
}

void iTools::playClick() {
    playEffect("Sound/MouseClick.ogg");
}

void iTools::stopMusic() {
    if (isMusic2)
        audio::stopMusic();
}

int iTools::getDistance(int dx, int dy) {
    return static_cast<int>(std::hypot(dx, dy));
}

int iTools::getRandomInt(int count) {
    // Scales the random number down by 2^31: 2^30 with a `count` of 6 gives 3.
    return count == 0 ? 0 : static_cast<int>(nextRandom() * 0x1p-31 * count);
}
