/*
 * Passes requests for sound to the one device that is set, and keeps the paused state itself, so
 * that `isMusicPaused` answers without a device too.
 */
#include "audio/Audio.h"

#include "audio/AudioDevice.h"
#include "io/Files.h"

namespace engine::audio {

namespace {

AudioDevice* g_device = nullptr;
bool g_musicPaused = false;

bool isInPackage(const std::string& name) {
    return files::exists(files::fullPath(name));
}

} // namespace

void setDevice(AudioDevice* device) {
    g_device = device;
}

void playMusic(const std::string& name, bool loop) {
    // Also clears the paused state, and silences the old track even if the new one is missing.
    stopMusic();
    // The file is checked first, so a missing one is reported even with no device set.
    if (!isInPackage(name) || (g_device && !g_device->playMusic(name, loop)))
        files::reportMissing(name);
}

void stopMusic() {
    g_musicPaused = false;
    if (g_device)
        g_device->stopMusic();
}

void pauseMusic() {
    g_musicPaused = true;
    if (g_device)
        g_device->setMusicPaused(true);
}

void resumeMusic() {
    g_musicPaused = false;
    if (g_device)
        g_device->setMusicPaused(false);
}

bool isMusicPaused() {
    return g_musicPaused;
}

void playEffect(const std::string& name) {
    if (!isInPackage(name) || (g_device && !g_device->playEffect(name)))
        files::reportMissing(name);
}

} // namespace engine::audio
