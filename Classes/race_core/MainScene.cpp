#include "MainScene.h"

#include "AnimationLibrary.h"
#include "GameScene.h"

using namespace engine;

Scene* MainScene::scene() {
    loadPacks();
    return Scene::create("MainScene");
}

void MainScene::loadPacks() {
    AnimationLibrary* library = Singleton<AnimationLibrary>::getInstance();
    const bool loaded = std::exchange(GameScene::yicijiazai, true);
    for (const char* pack :
         {"chengjiutiao0.xml", "level00.xml", "tongfen0.xml", "xintua.xml", "xintu22.xml", "texiao.xml",
          "zidan0.xml", "rentiao0.xml", "feiji0.xml", "jiasu0.xml", "shan0.xml"})
        loaded ? library->restoreSheets(pack) : library->loadAnimations(pack);
}
