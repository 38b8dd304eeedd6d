#pragma once

#include "MenuScreen.h"

/// A page to read, which the main menu opens and a paused race may push: help and about.
class InfoScreen : public MenuScreen {
protected:
    /// Readies the main menu's backdrop for `leave`, unless the page lies over a race.
    static void prepareToLeave();

    /// Goes back to the race, which stays paused, or else fades to the main menu.
    static void leave(float fadeSeconds);
};
