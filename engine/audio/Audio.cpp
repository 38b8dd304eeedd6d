#include "audio/Audio.h"

#include "audio/AudioDevice.h"
#include "io/Files.h"

namespace engine::audio {

namespace {

AudioDevice* g_device = nullptr;

bool isInPackage(const std::string& name) {
    return files::exists(files::fullPath(name));
}

} // namespace

void setDevice(AudioDevice* device) {
    g_device = device;
}

void playMusic(const std::string& name, bool loop) {
    stopMusic();
    if (!isInPackage(name) || (g_device && !g_device->playMusic(name, loop)))
        files::reportMissing(name);
}

void stopMusic() {
    if (g_device)
        g_device->stopMusic();
}

void pauseMusic() {
    if (g_device)
        g_device->setMusicPaused(true);
}

void resumeMusic() {
    if (g_device)
        g_device->setMusicPaused(false);
}

void playEffect(const std::string& name) {
    if (!isInPackage(name) || (g_device && !g_device->playEffect(name)))
        files::reportMissing(name);
}

} // namespace engine::audio
