#include "sound/MusicTracks.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"

using engine::Synth;
using engine::Wave;

namespace {

constexpr int kBars = 8;
constexpr float kMusicPeak = 0.6f;

// Frequency of a note given in semitones from A 440.
float Hz(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

// Four chords a loop, two bars each, as semitones from A 440: root, third, fifth.
struct Chord {
    int root, third, fifth;
};

void Battle(engine::Mixer& mixer) {
    constexpr float beat = 60.0f / 124.0f;  // seconds
    constexpr float bar = 4 * beat;
    Synth s(kBars * bar, true, 61);
    const Chord chords[] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};  // A minor, F, C, G
    for (int b = 0; b < kBars; ++b) {
        const float t0 = static_cast<float>(b) * bar;
        const Chord& c = chords[(b / 2) % 4];
        const bool second = b >= kBars / 2;
        for (int q = 0; q < 4; ++q) {  // kick on every beat, a snare on two and four
            const float t = t0 + static_cast<float>(q) * beat;
            s.Add({.wave = Wave::Sine, .at = t, .seconds = 0.25f, .hz = 140, .endHz = 45, .decay = 0.08f, .gain = 0.9f});
            if (q % 2 == 1)
                s.Add({.wave = Wave::Noise, .at = t, .seconds = 0.2f, .decay = 0.05f, .gain = 0.45f, .lowpassHz = 5000, .highpassHz = 900});
        }
        for (int e = 0; e < 8; ++e) {  // hats and bass on the eighths
            const float t = t0 + static_cast<float>(e) * beat / 2;
            s.Add({.wave = Wave::Noise, .at = t, .seconds = 0.05f, .decay = 0.012f, .gain = e % 2 ? 0.12f : 0.2f, .highpassHz = 6000});
            const int bassNote = c.root - 24 + ((e == 3 || e == 7) ? 7 : 0);
            s.Add({.wave = Wave::Triangle, .at = t, .seconds = beat / 2, .hz = Hz(bassNote), .decay = 0.2f, .gain = 0.55f, .lowpassHz = 700});
        }
        const int arp[] = {c.root, c.third, c.fifth, c.third + 12};
        for (int x = 0; x < 16; ++x) {  // the arpeggio: an octave up in the second half
            const int n = arp[second ? (3 - x % 4) : x % 4] + (second ? 12 : 0);
            s.Add({.wave = Wave::Square, .at = t0 + static_cast<float>(x) * beat / 4, .seconds = beat / 4, .hz = Hz(n), .decay = 0.06f,
                   .gain = 0.09f, .lowpassHz = 2200});
        }
    }
    mixer.AddClip(engine::AudioClip(MusicTracks::kBattle, s.Normalize(kMusicPeak).Take()));
}

void Menu(engine::Mixer& mixer) {
    constexpr float beat = 60.0f / 84.0f;  // seconds
    constexpr float bar = 4 * beat;
    Synth s(kBars * bar, true, 62);
    const Chord chords[] = {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}};  // C, G, A minor, F
    const int melody[2][8] = {{15, 14, 10, 14, 15, 19, 17, 14}, {22, 19, 17, 15, 14, 15, 10, 12}};
    for (int b = 0; b < kBars; ++b) {
        const float t0 = static_cast<float>(b) * bar;
        const Chord& c = chords[b % 4];
        for (int n : {c.root, c.third, c.fifth})  // a soft pad, held through the bar
            s.Add({.wave = Wave::Triangle, .at = t0, .seconds = bar, .hz = Hz(n - 12), .attack = 0.4f, .gain = 0.12f, .lowpassHz = 1200, .vibratoHz = 4});
        s.Add({.wave = Wave::Sine, .at = t0, .seconds = bar, .hz = Hz(c.root - 24), .attack = 0.05f, .decay = 1.5f, .gain = 0.4f});
        for (int h = 0; h < 2; ++h) {  // a bell melody, two notes a bar, different in the second half
            const int n = melody[b >= kBars / 2][(b % 4) * 2 + h];
            const float t = t0 + static_cast<float>(h) * 2 * beat;
            s.Add({.wave = Wave::Sine, .at = t, .seconds = 2 * beat, .hz = Hz(n), .decay = 0.5f, .gain = 0.3f});
            s.Add({.wave = Wave::Sine, .at = t, .seconds = beat, .hz = Hz(n + 12), .decay = 0.15f, .gain = 0.08f});
        }
    }
    mixer.AddClip(engine::AudioClip(MusicTracks::kMenu, s.Normalize(kMusicPeak).Take()));
}

}  // namespace

void MusicTracks::Load(engine::Mixer& mixer) {
    Menu(mixer);
    Battle(mixer);
}
