#include "audio/mixer/Mixer.h"

#include "core/Handle.h"
#include "core/Log.h"
#include "io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <map>

namespace engine {

namespace {

/// The music loops seamlessly at this rate only, so the device may not choose another.
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

/// Effects pile up in a busy race; this leaves room for several of them over the music.
constexpr int kVolume = MIX_MAX_VOLUME * 3 / 4;

class Mixer : public AudioDevice {
public:
    Mixer() {
        Mix_AllocateChannels(kEffectChannels);
        Mix_Volume(-1, kVolume);
        Mix_VolumeMusic(kVolume);
    }

    ~Mixer() override {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& name, bool loop) override {
        m_music.reset(Mix_LoadMUS(files::fullPath(name).c_str()));
        return m_music && Mix_PlayMusic(m_music.get(), loop ? -1 : 1) == 0;
    }

    void stopMusic() override { m_music.reset(); }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    bool playEffect(const std::string& name) override {
        const auto [entry, isNew] = m_effects.try_emplace(name);
        if (isNew)
            entry->second.reset(Mix_LoadWAV(files::fullPath(name).c_str()));
        if (!entry->second)
            return false;
        // With every channel busy, the oldest sound is missed least.
        const int freeChannel = Mix_GroupAvailable(-1);
        Mix_PlayChannel(freeChannel >= 0 ? freeChannel : Mix_GroupOldest(-1), entry->second.get(), 0);
        return true;
    }

private:
    Handle<Mix_Music, Mix_FreeMusic> m_music;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> m_effects;
};

} // namespace

std::unique_ptr<AudioDevice> openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) == 0)
        return std::make_unique<Mixer>();
    logLine("no sound device, playing silently: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace engine
