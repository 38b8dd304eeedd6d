#pragma once

#include "Options.h"
#include "audio/AudioDevice.h"
#include "core/Host.h"
#include "render/Image.h"
#include "scene/Node.h"

#include <map>

/// A sprite or label that is not hidden.
struct ShownNode : engine::Appearance {
    engine::Rect box; ///< In world space.
    int opacity = 0;
};

/// A host without window or sound device, in which time passes only when asked. It runs the real engine and
/// assets, and notes what a player would hear. One may exist at a time. Points are design units.
class HeadlessHost : private engine::Host, private engine::AudioDevice {
public:
    /// `options` must have been applied. The first scene is on the stage afterwards.
    explicit HeadlessHost(const Options& options);

    /// As closing the window: goes to the background, which saves, and ends the game.
    ~HeadlessHost() override;

    /// Frames of 1/60 s, not drawn.
    void run(int frames = 1);

    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up(engine::Vec2 point);

    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 point);

    void back();
    void menu();
    void tilt(float x);
    void background();
    void foreground();

    /// Draws the present state; nothing when the machine has no GL.
    std::optional<engine::Image> picture();

    std::string sceneName() const;

    /// In drawing order.
    std::vector<ShownNode> nodes() const;

    /// The track that can be heard; empty in silence.
    std::string music() const { return m_musicPaused ? "" : m_music; }

    /// Those since they were last taken.
    std::vector<engine::HostCall> takeHostCalls() { return std::exchange(m_calls, {}); }
    std::vector<std::string> takeSounds() { return std::exchange(m_sounds, {}); }

    /// Makes a host method return `reply`, or with nothing makes the host lack it. Others return false or
    /// null.
    void setReply(const std::string& method, std::optional<engine::HostReply> reply);

protected:
    virtual void runFrame();

private:
    std::optional<engine::HostReply> answer(const engine::HostCall& call) override;
    bool playMusic(const std::string& name, bool loop) override;
    void stopMusic() override { m_music.clear(); }
    void setMusicPaused(bool paused) override { m_musicPaused = paused; }
    bool playEffect(const std::string& name) override;

    std::map<std::string, std::optional<engine::HostReply>> m_replies;
    std::vector<engine::HostCall> m_calls;
    std::vector<std::string> m_sounds;
    std::string m_music;
    bool m_musicPaused = false;
};
