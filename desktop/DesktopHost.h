#pragma once

#include "AboutBox.h"
#include "KeyTilt.h"
#include "Launch.h"
#include "StepClock.h"
#include "Window.h"
#include "audio/AudioDevice.h"
#include "core/Host.h"

#include <chrono>

/// Runs the library in a window, with the mouse for a finger and keys for the rest.
class DesktopHost : private engine::Host {
public:
    enum class Ending { Quit, OtherGame };

    DesktopHost(Window& window, const Start& start);

    /// Sends the game to the background, which saves, and ends it.
    ~DesktopHost() override;

    /// Returns when the player leaves.
    Ending run();

    /// One round of `run`: takes the window's events, makes the steps that are due and draws.
    void turn();

private:
    using Clock = std::chrono::steady_clock;

    std::optional<engine::HostReply> answer(const engine::HostCall& call) override;

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    engine::Vec2 designPointAt(int x, int y) const;

    Window& m_window;
    std::unique_ptr<engine::AudioDevice> m_sound;
    StepClock m_steps;
    Clock::time_point m_lastTurn;
    KeyTilt m_tilt;
    AboutBox m_aboutBox; ///< Any click or key closes it.
    std::optional<Ending> m_ending;
};
