/*
 * Saves the shop's record at the moments when the race game may be left, and carries the music's
 * paused state across a stay in the background.
 */
#include "RaceDelegate.h"

#include "Shop.h"
#include "audio/Audio.h"
#include "scene/Director.h"

using namespace engine;

RaceDelegate::~RaceDelegate() {
    Shop::saveIfUnwritten();
}

void RaceDelegate::onBackground() {
    // Read before the base handler runs, since that may change the music's state.
    m_musicWasPaused = audio::isMusicPaused();
    AppDelegate::onBackground();
    Shop::saveIfLoaded();
}

void RaceDelegate::onForeground() {
    if (m_musicWasPaused)
        Director::shared().resume();
    else
        AppDelegate::onForeground();
}

void RaceDelegate::onSceneChange() {
    Shop::saveIfUnwritten();
}
