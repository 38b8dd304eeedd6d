#pragma once

#include "AppDelegate.h"

/// The application while it runs the race game, whose record and music have needs of their own.
class RaceDelegate : public AppDelegate {
public:
    using AppDelegate::AppDelegate;

    /// The game ends: a save that failed is tried once more, as a player may leave from the background.
    ~RaceDelegate() override;

    /// Also saves the record, with what has been earned in a race that is still running.
    void onBackground() override;

    /// Music that the pause layer holds stays silent until the race continues.
    void onForeground() override;

    /// A save that failed is tried again at every change of screen, so that it is not lost to a kill.
    void onSceneChange() override;

private:
    bool m_musicWasPaused = false;
};
