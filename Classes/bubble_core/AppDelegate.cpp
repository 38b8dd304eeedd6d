/*
 * Ties the player's data and the music to the application's life. Launch sets the design size and
 * frame interval before the first scene starts, and going to the background pauses the game before
 * it saves.
 */
#include "AppDelegate.h"

#include "SavePoint.h"
#include "UserData.h"
#include "audio/Audio.h"
#include "core/Log.h"
#include "scene/Director.h"

using namespace engine;

namespace {
constexpr Size kDesignSize(540, 960);
} // namespace

AppDelegate::~AppDelegate() {
    SavePoint::saveAtTheEnd();
}

bool AppDelegate::onLaunch() {
    Director& director = Director::shared();
    const Size surface = director.viewport().surface;
    const float widthRatio = surface.width / kDesignSize.width;
    const float heightRatio = surface.height / kDesignSize.height;
    // These ratios only reach the log: a surface 1080 wide gives 2, so the height ratio is
    // printed.
    logLine("x: %f; y: %f; scale: %f", widthRatio, heightRatio, widthRatio < 1 ? widthRatio : heightRatio);

    director.setDesignSize(kDesignSize);
    director.setFrameInterval(1.0f / 60);
    director.replaceScene(m_firstScene());
    return true;
}

void AppDelegate::onBackground() {
    Director::shared().pause();
    if (g_bAllowedMusic)
        audio::pauseMusic();
    SavePoint::saveAll();
}

void AppDelegate::onForeground() {
    Director::shared().resume();
    if (g_bAllowedMusic)
        audio::resumeMusic();
}
