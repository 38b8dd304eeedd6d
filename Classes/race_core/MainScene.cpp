/*
 * Assembles the race scene and supplies its music, its preloaded pictures and its endless water.
 * scene() brings in the animation packs before it builds any layer, and hands the scene and the
 * HUD on through static members of GameScene. The water is a column of three tiles, which layWater
 * stacks and scrollWater moves and recycles.
 */
#include "MainScene.h"

#include "AnimationLibrary.h"
#include "Engine.h"
#include "GameOverLayer.h"
#include "GameScene.h"
#include "PauseLayer.h"
#include "RaceEffects.h"
#include "iTools.h"

using namespace engine;

namespace {

constexpr const char* kPacks[] = {"chengjiutiao0.xml", "level00.xml", "tongfen0.xml", "xintua.xml",
                                  "xintu22.xml",       "texiao.xml",  "zidan0.xml",   "rentiao0.xml",
                                  "feiji0.xml",        "jiasu0.xml",  "shan0.xml"};
constexpr const char* kTracks[] = {"Sound/bgmusic.mp3", "Sound/bgmusic1.mp3", "Sound/bgmusic2.mp3"};
constexpr int kOpeningTracks = 2;

constexpr const char* kWater[] = {"water-wave_01.png", "ui_bg.png", "water-wave_guan.png"};
constexpr char kHarbourWall[] = "wall01.png";

// The tile hangs from its bottom middle, so its y is its lower edge. The theme's value indexes
// kWater, so the two must keep the same order.
Sprite* makeWaterTile(Theme theme) {
    Sprite* tile = anchored(Sprite::fromFile(kWater[static_cast<int>(theme)]), {0.5f, 0});
    if (theme == Theme::Harbour) {
        tile->addChildAt(anchored(Sprite::fromFile(kHarbourWall), {1, 0.5f}), {640, 480});
        tile->addChildAt(anchored(flipped(Sprite::fromFile(kHarbourWall)), {0, 0.5f}), {0, 480});
    }
    return tile;
}

} // namespace

Scene* MainScene::scene() {
    loadPacks();
    Scene* scene = GameScene::gamescene = Scene::create("MainScene");
    // Set before GameScene::create runs, so that the race layer can already reach the scene and
    // the HUD while it is built.
    GameScene::uiLayer = scene->addChild(RaceHud::create(), 2);
    scene->addChild(GameScene::create(), 1, kRaceLayerTag);
    scene->addChild(hidden(PauseLayer::create()), 2, kPauseLayerTag);
    scene->addChild(hidden(GameOverLayer::create()), 2, kResultBoardTag);

    if (iTools::isMusic2) {
        // Draws 0 or 1, so the third track never opens a race. With the music off bgID keeps its
        // old value, which a later playTrack uses.
        GameScene::bgID = randomBelow(kOpeningTracks);
        playTrack();
    }
    return scene;
}

void MainScene::loadPacks() {
    AnimationLibrary* library = Singleton<AnimationLibrary>::getInstance();
    // Reads the old flag and sets it in one step: the first call loads the packs, later ones
    // restore sheets.
    const bool loaded = std::exchange(GameScene::yicijiazai, true);
    for (const char* pack : kPacks)
        loaded ? library->restoreSheets(pack) : library->loadAnimations(pack);
}

void MainScene::preload() {
    preloadWater(themeOf(GameScene::levelID));
    for (const char* cover : {RaceHud::kVignette, RaceHud::kHitFlash})
        TextureCache::shared().preload(cover);
}

void MainScene::preloadAnyStage() {
    for (const Theme theme : {Theme::River, Theme::Beach, Theme::Harbour})
        preloadWater(theme);
    preload();
}

void MainScene::preloadWater(Theme theme) {
    TextureCache::shared().preload(kWater[static_cast<int>(theme)]);
    if (theme == Theme::Harbour)
        TextureCache::shared().preload(kHarbourWall);
}

void MainScene::playTrack() {
    audio::playMusic(kTracks[GameScene::bgID]);
}

void MainScene::leaveFor(Scene* (*next)()) {
    // The music stops before next() builds its scene. The other way round, a scene that starts its
    // own track, as scene() does, would be silenced.
    iTools::stopMusic();
    Director::shared().replaceScene(next(), Transition::fade(0.5f));
}

void MainScene::menuCloseCallback() {
    Director::shared().resume();
}

void MainScene::layWater(Theme theme) {
    int y = 0;
    for (Sprite*& tile : waterTiles) {
        if (tile)
            tile->removeFromParent();
        tile = addChildAt(makeWaterTile(theme), {kScreenWidth / 2, y}, -1);
        y += kScreenHeight;
    }
}

void MainScene::scrollWater(float distance) {
    for (Sprite* tile : waterTiles)
        tile->setY(tile->y() - distance);
    // Taken after the move and before any tile wraps. With tiles at -1.5, -0.5 and 0.5 screen
    // heights, the lowest goes to 1.5 and the column stays without a gap. A step longer than one
    // screen height could wrap two tiles onto the same place.
    const float highest = std::ranges::max(waterTiles, {}, &Node::y)->y();
    for (Sprite* tile : waterTiles) {
        if (tile->y() <= -1.5f * kScreenHeight)
            tile->setY(highest + kScreenHeight);
    }
}
