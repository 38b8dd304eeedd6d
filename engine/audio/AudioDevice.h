#pragma once

#include <string>

namespace engine {

/// What makes the sound. Names are package files that exist.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Replaces the present track. False when the file cannot be decoded.
    virtual bool playMusic(const std::string& name, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;

    /// False when the file cannot be decoded.
    virtual bool playEffect(const std::string& name) = 0;
};

} // namespace engine
