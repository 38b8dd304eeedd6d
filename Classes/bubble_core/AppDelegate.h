#pragma once

#include "scene/Application.h"
#include "scene/Scene.h"

/// Sets up the screen, runs the first scene, and saves the player's data whenever they leave.
class AppDelegate : public engine::Application {
public:
    explicit AppDelegate(std::function<engine::Scene*()> firstScene) : m_firstScene(std::move(firstScene)) {}

    /// The game ends: what a save could not write is tried once more, as a player may leave from the
    /// background, waiting for a locked database as the start does.
    ~AppDelegate() override;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::function<engine::Scene*()> m_firstScene;
};
