#pragma once

#include <string>

namespace engine {

class AudioDevice;

namespace audio {

/// The caller keeps `device` alive until it sets another. With null the game is silent.
void setDevice(AudioDevice* device);

/// Starts a track from its beginning in place of the present one. Music is streamed: nothing needs
/// preloading.
void playMusic(const std::string& name, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();

/// True from `pauseMusic` until the track is resumed, stopped or replaced.
bool isMusicPaused();

void playEffect(const std::string& name);

} // namespace audio

} // namespace engine
