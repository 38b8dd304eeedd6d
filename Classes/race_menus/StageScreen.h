#pragma once

#include "MenuScreen.h"
#include "ui/Menu.h"

/// What the stage select and the briefing share. No live screen leads to either.
class StageScreen : public MenuScreen {
protected:
    /// Loads the pictures that both screens use, and the screen's own `sheet`.
    explicit StageScreen(const std::string& sheet);

    /// The play button.
    virtual void callPlay() = 0;

    /// Adds a menu with the back and play buttons.
    engine::Menu* addMenu();

    engine::TextLabel* addYellowText(const std::string& text, float fontSize, engine::Size box,
                                     engine::Vec2 position);

    static bool isLocked(int stage);
    static void startRace(int stage);

    /// Clicks and lets `screen` slide in from the left.
    static void goBackTo(engine::Scene* (*screen)());
};
