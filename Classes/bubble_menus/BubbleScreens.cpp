/*
 * Pairs each screen's name with the function that builds it, and can open any of them directly.
 * Opening one this way repeats the loading that the logo screen would have done earlier.
 */
#include "BubbleScreens.h"

#include "GameLayer.h"
#include "InfoLayer.h"
#include "LevelLayer.h"
#include "LogoLayer.h"
#include "MoreGameLayer.h"
#include "RoomLayer.h"
#include "StartLayer.h"
#include "XmlManager.h"

using namespace engine;

std::span<const Screen> bubbleScreens() {
    // Static, because the returned span refers to this array after the call.
    static constexpr Screen kScreens[] = {
        {"LogoLayer", LogoLayer::scene},
        {"StartLayer", StartLayer::scene},
        {"RoomLayer", RoomLayer::scene},
        {"LevelLayer", LevelLayer::scene},
        {"GameLayer", GameLayer::scene},
        {"MoreGameLayer", [] { return Scene::holding(MoreGameLayer::create()); }},
        {"InfoLayer", [] { return Scene::holding(InfoLayer::create()); }},
    };
    return kScreens;
}

Scene* openBubbleScreen(const Screen& screen, int story, int level) {
    XmlManager* progress = XmlManager::shareXmlManager();
    progress->storyId = story;
    progress->levelId = level;
    // The logo screen loads all this in its own init. For the others the story id is already set
    // here, as SetLevelInfo reads the stars of the current story.
    if (screen.scene != LogoLayer::scene) {
        LogoLayer::LoadResource();
        LogoLayer::initUserData();
        progress->SetStoryInfo();
        progress->SetLevelInfo();
    }
    return screen.scene();
}
