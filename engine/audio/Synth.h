#pragma once
// A small offline synthesiser: every note is an oscillator or noise, gliding in pitch, shaped
// by an attack and an exponential decay and by one low-pass and one high-pass filter, added
// into a mono buffer at the clip rate. A looping buffer wraps the tails of its last notes
// round to its start, so a loop has no seam. Its noise has a seed of its own: making sounds
// never draws from the game's generator.
#include <cstdint>
#include <vector>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Note {
    Wave wave = Wave::Sine;
    float at = 0;           // seconds from the buffer's start
    float seconds = 0.2f;   // length, attack included
    float hz = 440;         // pitch at the start
    float endHz = 0;        // pitch at the end, glided exponentially; 0: no glide
    float attack = 0.002f;  // seconds to full level
    float decay = 0.1f;     // seconds for the level to fall to about a third (0: held to the end)
    float gain = 0.5f;
    float lowpassHz = 0;    // 0: open
    float highpassHz = 0;   // 0: open
    float vibratoHz = 0;    // rate of a slight pitch wobble; 0: none
};

class Synth {
public:
    static constexpr float kSampleRate = 44100;

    explicit Synth(float seconds, bool loop = false, std::uint32_t seed = 1);

    Synth& Add(const Note& note);
    // Scales the buffer so its largest magnitude is `peak`.
    Synth& Normalize(float peak);
    // Soft saturation: loud parts are rounded off, quiet ones kept.
    Synth& Saturate(float drive);

    const std::vector<float>& samples() const { return samples_; }
    std::vector<float> Take() { return std::move(samples_); }

private:
    float NextNoise();

    std::vector<float> samples_;
    bool loop_;
    std::uint32_t noise_;
};

}  // namespace engine
