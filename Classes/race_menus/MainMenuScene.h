#pragma once

#include "scene/Scene.h"
#include "ui/Menu.h"

#include <array>

/// The race game's main menu, with its sliding settings panel. It counts the days on which it is opened.
class MainMenuScene : public engine::Layer {
public:
    static inline int gameDay = 0; ///< On how many days the menu has been opened.
    static inline int dangday = 0; ///< The day of the month that was counted last.

    static MainMenuScene* create() { return engine::makeInitialized<MainMenuScene>(); }
    static engine::Scene* scene() { return engine::Scene::holding(create()); }
    bool init();

    /// Readies the menu's backdrop, a long decode, for its first frame.
    static void preload();

    /// Today's day of the month.
    static int getGameTime();

    /// Ask the host to end the game, and to offer its other games.
    static void gameYidongExit();
    static void jGameMoreGame();

    // Two ways into the hangar for which the menu offers no button.
    static void callShow1();    ///< Slides the boat selection in.
    static void callbackShop(); ///< Fades to the item shop.

private:
    static void countDay();
    void addMenu();
    void addSettingsPanel();
    void callzi(engine::Node* title); ///< The title has landed.
    void step();

    void callbackPlayer();
    void callbackHelp();
    void callbackAbout();
    void callbackChengjiu(); ///< Achievements.
    void callbackExit();
    void callbackMore();

    // The settings panel. Any touch beside its switches closes it.
    void callbackShezhi() { setSettingsOpen(true); }
    void onTouchEnded(const engine::Touch&) override { setSettingsOpen(false); }
    void onBackKey() override { setSettingsOpen(false); }
    void setSettingsOpen(bool open);
    void callOpenMusic();
    void callOpenSound();
    void refreshOffMarks();

    bool settingOpen = false;
    int stepCount = 0;
    engine::Menu* m_menu = nullptr;
    engine::MenuItem* playItem = nullptr;
    engine::Node* settingLayer = nullptr;
    engine::Menu* m_switches = nullptr; ///< Answers only while the panel is open.
    engine::Node* soundOffMark = nullptr;
    engine::Node* musicOffMark = nullptr;
    std::array<engine::Node*, 4> bubbleEmitters{};
};
