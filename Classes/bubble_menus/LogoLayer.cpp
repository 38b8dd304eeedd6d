/*
 * Starts the splash animation, then loads the sheets and the player's data and sends the server
 * request within the same init. The end of the animation leads to the start screen. Both loading
 * steps are static, so they can run without this screen.
 */
#include "LogoLayer.h"

#include "Engine.h"
#include "MenuParts.h"
#include "RequestManager.h"
#include "StartLayer.h"
#include "UserData.h"

using namespace engine;

bool LogoLayer::init() {
    // Must come before the frames are looked up; actionFinished removes the sheet once the
    // animation is over.
    FrameCache::shared().addSheet("source/logo.plist");
    const auto frames = numberedFrames("logo_", 10);
    Sprite* logo = addChildAt(Sprite::fromFrame(frames.front()), kScreenCenter + Vec2(0, 100));
    logo->setScale(0.85f);
    logo->run(sequence(delay(1.0f), animate(frames, 0.04f), delay(1.0f), fadeOut(0.5f),
                       call(this, &LogoLayer::actionFinished)));

    LoadResource();
    initUserData();
    RequestManager::sharedRequestManager()->requestFromServer();
    return true;
}

bool LogoLayer::LoadResource() {
    for (const char* sheet :
         {"source/Start_Source.plist", "game/game.plist", "animal/SpriteAnimation.plist",
          "animal/Buff_Source.plist", "source/Level_Source.plist", "source/Store_Source.plist"})
        FrameCache::shared().addSheet(sheet);
    return true;
}

bool LogoLayer::initUserData() {
    return UserData::load();
}

void LogoLayer::actionFinished() {
    FrameCache::shared().removeSheet("source/logo.plist");
    Director::shared().replaceScene(StartLayer::scene());
}
