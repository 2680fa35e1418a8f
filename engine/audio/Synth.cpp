/*
 * Renders notes into a mono float buffer, one sample at a time: oscillator or noise, then the two
 * filters, then the envelope, summed onto what the buffer already holds. Overlapping notes may
 * pass full scale, so Normalize and Saturate belong after the last Add. The noise state runs on
 * from note to note, so the same calls in the same order give the same samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Coefficient of a one-pole filter with this corner frequency.
float OnePole(float hz) { return 1 - std::exp(-kTwoPi * hz / Synth::kSampleRate); }

// Phase counts cycles in 0..1. The triangle starts at 1, crosses 0 at phase 0.25 and reaches -1 at
// 0.5.
float Oscillate(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 4 * std::fabs(phase - 0.5f) - 1;
        case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw: return 2 * phase - 1;
        case Wave::Noise: return 0;
    }
    return 0;
}
}  // namespace

// A zero seed becomes 1, because the xorshift in NextNoise would never leave zero.
Synth::Synth(float seconds, bool loop, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f), loop_(loop), noise_(seed ? seed : 1) {}

float Synth::NextNoise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The 32-bit state divided by 2^31 lies in 0..2, which the subtraction moves to -1..1.
    return static_cast<float>(noise_) / 2147483648.0f - 1;
}

Synth& Synth::Add(const Note& note) {
    const auto length = static_cast<std::int64_t>(samples_.size());
    // Also keeps the modulo of a looping buffer from dividing by zero.
    if (length == 0) return *this;
    const auto start = static_cast<std::int64_t>(note.at * kSampleRate);
    const auto count = static_cast<std::int64_t>(note.seconds * kSampleRate);
    // The glide as a factor per sample: an exponential glide without an exp per sample.
    const float glide = note.endHz > 0 ? std::exp(std::log(note.endHz / note.hz) / std::max<float>(1, static_cast<float>(count))) : 1;
    const float fall = note.decay > 0 ? std::exp(-1 / (note.decay * kSampleRate)) : 1;
    const float rise = 1 / std::max(1.0f, note.attack * kSampleRate);
    const float low = note.lowpassHz > 0 ? OnePole(note.lowpassHz) : 1;
    const float high = note.highpassHz > 0 ? OnePole(note.highpassHz) : 0;
    // The last few milliseconds fade out, so a note cut short does not click.
    const std::int64_t release = std::min<std::int64_t>(count, static_cast<std::int64_t>(0.004f * kSampleRate));
    float phase = 0, level = 0, decayLevel = 1, lowState = 0, highState = 0, hz = note.hz;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = start + i;
        if (loop_) at %= length;
        else if (at >= length) break;
        float step = hz / kSampleRate;
        hz *= glide;
        if (note.vibratoHz > 0) step *= 1 + 0.006f * std::sin(kTwoPi * note.vibratoHz * static_cast<float>(i) / kSampleRate);
        float raw = note.wave == Wave::Noise ? NextNoise() : Oscillate(note.wave, phase);
        phase += step;
        // Only the fraction is kept, so a long note does not lose float precision in its phase.
        phase -= std::floor(phase);
        // An open low-pass has low at 1, so lowState equals raw; an open high-pass has high at 0,
        // so nothing is subtracted.
        lowState += low * (raw - lowState);
        highState += high * (lowState - highState);
        float shaped = lowState - highState;
        level = std::min(1.0f, level + rise);
        decayLevel *= fall;
        float tail = i >= count - release ? static_cast<float>(count - i) / static_cast<float>(release) : 1;
        samples_[static_cast<std::size_t>(at)] += shaped * level * decayLevel * tail * note.gain;
    }
    return *this;
}

Synth& Synth::Normalize(float peak) {
    float largest = 0;
    for (float s : samples_) largest = std::max(largest, std::fabs(s));
    // A silent buffer has no peak to divide by and stays as it is.
    if (largest > 0)
        for (float& s : samples_) s *= peak / largest;
    return *this;
}

Synth& Synth::Saturate(float drive) {
    for (float& s : samples_) s = std::tanh(s * drive);
    return *this;
}

}  // namespace engine
