#pragma once
// The sound card behind the program's mixer: SDL2_mixer with one channel per mixer voice, at
// the clips' rate, 16-bit stereo. When the system has no sound (a server), it opens SDL's dummy
// driver instead, and when even that fails the game goes on silent. The samples it mixes are
// counted, and their peak kept, so tests and the curious can see what was heard.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class AudioDevice : public AudioOutput {
public:
    static constexpr int kBufferFrames = 1024;  // frames of one mixing buffer

    // Attaches the device to Audio's mixer. Null with the reason in `error` when no driver opens.
    static std::unique_ptr<AudioDevice> Open(std::string& error);
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Load(int clipId, const AudioClip& clip) override;
    void Start(int voice, int clipId, float gain, bool loop) override;
    void Stop(int voice) override;
    void Hold(int voice, bool held) override;

    const std::string& driver() const { return driver_; }
    // Why the sound card could not be opened, when the device plays to nowhere instead; empty
    // when the driver is the one the system (or SDL_AUDIODRIVER) chose.
    const std::string& silentBecause() const { return silentBecause_; }
    std::int64_t framesMixed() const { return framesMixed_.load(); }
    // Largest sample magnitude mixed so far, 0..1 (1: full scale).
    float peak() const { return static_cast<float>(peak_.load()) / 32768.0f; }
    int channelsPlaying() const;

private:
    AudioDevice() = default;
    static void AfterMix(void* self, std::uint8_t* stream, int bytes);

    struct Chunk {
        std::vector<std::int16_t> frames;  // interleaved left, right
        Mix_Chunk* chunk = nullptr;
    };
    std::vector<std::unique_ptr<Chunk>> chunks_;  // by clip id
    std::string driver_;
    std::string silentBecause_;
    std::atomic<std::int64_t> framesMixed_{0};
    std::atomic<int> peak_{0};
};

}  // namespace engine
