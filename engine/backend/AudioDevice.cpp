#include "engine/backend/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr int kChannels = 2;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: SDL converts to the card, so every clip is stored one way.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kChannels, AudioDevice::kBufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
// Without a sound card (no /dev/snd) the ALSA library still tries one and writes its complaints
// straight to stderr, eight lines of them: leave it, and sndio (which falls back on it), out of
// the drivers SDL tries in turn; a sound server is still tried. A driver named in
// SDL_AUDIODRIVER is the person's choice.
void SkipAlsaWithoutACard() {
    std::error_code ec;
    if (std::getenv("SDL_AUDIODRIVER") || std::filesystem::exists("/dev/snd", ec)) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string name = SDL_GetAudioDriver(i);
        if (name == "alsa" || name == "sndio" || name == "dummy" || name == "disk") continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    if (!drivers.empty()) SDL_setenv("SDL_AUDIODRIVER", drivers.c_str(), 1);
}
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    SkipAlsaWithoutACard();
    std::string silentBecause;
    if (!OpenMixer()) {
        silentBecause = SDL_GetError();
        // A machine without sound still runs the game, on the driver that plays to nowhere.
        if (SDL_setenv("SDL_AUDIODRIVER", "dummy", 1) != 0 || !OpenMixer()) {
            error = "no sound: " + silentBecause;
            return nullptr;
        }
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->silentBecause_ = std::move(silentBecause);
    device->driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    Mix_AllocateChannels(Mixer::kVoiceCount);
    Mix_SetPostMix(&AudioDevice::AfterMix, device.get());
    Audio::mixer().Attach(device.get());
    return device;
}

AudioDevice::~AudioDevice() {
    Audio::mixer().Attach(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& c : chunks_)
        if (c && c->chunk) Mix_FreeChunk(c->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Load(int clipId, const AudioClip& clip) {
    auto index = static_cast<std::size_t>(clipId);
    if (chunks_.size() <= index) chunks_.resize(index + 1);
    // Mix_FreeChunk halts a channel still playing the old chunk, so its frames can go when the
    // slot is overwritten below.
    if (chunks_[index] && chunks_[index]->chunk) Mix_FreeChunk(chunks_[index]->chunk);
    auto c = std::make_unique<Chunk>();
    c->frames.reserve(clip.samples().size() * kChannels);
    for (float s : clip.samples()) {
        // Samples are expected in -1..1: 0.5 becomes 16384. The same value goes to left and right.
        auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
        c->frames.push_back(v);
        c->frames.push_back(v);
    }
    // SDL_mixer keeps this pointer without copying, so frames must not reallocate while the chunk
    // lives. Moving the unique_ptr leaves the vector where it is.
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->frames.data()),
                                 static_cast<Uint32>(c->frames.size() * sizeof(std::int16_t)));
    chunks_[index] = std::move(c);
}

void AudioDevice::Start(int voice, int clipId, float gain, bool loop) {
    auto index = static_cast<std::size_t>(clipId);
    if (index >= chunks_.size() || !chunks_[index] || !chunks_[index]->chunk) return;
    // SDL_mixer's volume is a whole number up to 128, so a gain of 0.5 becomes 64 and gains above
    // 1 are cut to full volume.
    Mix_Volume(voice, std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, chunks_[index]->chunk, loop ? -1 : 0);
}

void AudioDevice::Stop(int voice) { Mix_HaltChannel(voice); }

void AudioDevice::Hold(int voice, bool held) {
    if (held) Mix_Pause(voice);
    else Mix_Resume(voice);
}

// Mix_Playing counts paused channels too, so they are taken off.
int AudioDevice::channelsPlaying() const { return Mix_Playing(-1) - Mix_Paused(-1); }

void AudioDevice::AfterMix(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    int count = bytes / static_cast<int>(sizeof(std::int16_t));
    // Nothing else writes peak_, so a separate load and store lose no update.
    int peak = device->peak_.load();
    for (int i = 0; i < count; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    device->peak_.store(peak);
    device->framesMixed_ += count / kChannels;
}

}  // namespace engine
