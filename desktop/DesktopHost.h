#pragma once

#include "KeyTilt.h"
#include "Launch.h"
#include "Window.h"
#include "audio/AudioDevice.h"
#include "core/Host.h"

/// Runs the library in a window, with the mouse for a finger and keys for the rest.
class DesktopHost : private engine::Host {
public:
    enum class Ending { Quit, OtherGame };

    DesktopHost(Window& window, const Start& start);

    /// Sends the game to the background, which saves, and ends it.
    ~DesktopHost() override;

    /// Returns when the player leaves.
    Ending run();

private:
    std::optional<engine::HostReply> answer(const engine::HostCall& call) override;

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    engine::Vec2 designPointAt(int x, int y) const;

    Window& m_window;
    std::unique_ptr<engine::AudioDevice> m_sound;
    KeyTilt m_tilt;
    std::optional<Ending> m_ending;
    bool m_wantsAboutBox = false;
};
