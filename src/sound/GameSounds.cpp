/*
 * Renders the game's sound effects into clips and hands them to the mixer under the names in
 * GameSounds. A recipe layers short waves and noise in a Synth, the helpers Shot, Ping and Brass
 * supply the shapes that recur, and Add levels the result and registers it. Load runs the groups
 * in turn and ends with the music, whose battle track doubles as the mark that loading is done.
 * Times are in seconds and pitches in Hz.
 */
#include "sound/GameSounds.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Synth.h"
#include "sound/MusicTracks.h"

using engine::Synth;
using engine::Wave;

namespace {

// Effects peak a little below full scale; the mixer's headroom does the rest.
constexpr float kEffectPeak = 0.7f;
constexpr float kInterfacePeak = 0.5f;

// Levelling comes last, so the gains in a recipe set only the balance between its layers; peak
// alone decides how high the clip goes.
void Add(engine::Mixer& mixer, const char* name, Synth& synth, float peak) {
    mixer.AddClip(engine::AudioClip(name, synth.Normalize(peak).Take()));
}

// A shot: a crack of filtered noise over a falling thump of the body of the gun.
void Shot(Synth& s, float at, float crackHz, float crackDecay, float thumpHz, float thumpDecay, float gain = 1) {
    // Both lengths follow from the decays. For the rifle the crack lasts 0.035 * 6 = 0.21 seconds
    // and the thump 0.03 * 5 = 0.15, sliding from 190 to 66.5 Hz, so both fit its 0.25 second
    // clip.
    s.Add({.wave = Wave::Noise, .at = at, .seconds = crackDecay * 6, .decay = crackDecay, .gain = gain, .lowpassHz = crackHz, .highpassHz = 150});
    s.Add({.wave = Wave::Sine, .at = at, .seconds = thumpDecay * 5, .hz = thumpHz, .endHz = thumpHz * 0.35f, .decay = thumpDecay, .gain = gain * 0.8f});
}

// The second, softer sine sits at 2.76 times the pitch, off the whole-number harmonics, which
// gives a metallic ring; it decays twice as fast and leaves the plain tone.
void Ping(Synth& s, float at, float hz, float decay, float gain) {
    s.Add({.wave = Wave::Sine, .at = at, .seconds = decay * 5, .hz = hz, .decay = decay, .gain = gain});
    s.Add({.wave = Wave::Sine, .at = at, .seconds = decay * 3, .hz = hz * 2.76f, .decay = decay * 0.5f, .gain = gain * 0.3f});
}

// A saw with a quieter square an octave below it for body. Decay stays 0 for the short notes; the
// fanfare's closing chord passes 0.6.
void Brass(Synth& s, float at, float seconds, float hz, float gain, float decay = 0) {
    s.Add({.wave = Wave::Saw, .at = at, .seconds = seconds, .hz = hz, .attack = 0.03f, .decay = decay, .gain = gain, .lowpassHz = 1800, .vibratoHz = 5});
    s.Add({.wave = Wave::Square, .at = at, .seconds = seconds, .hz = hz * 0.5f, .attack = 0.03f, .decay = decay, .gain = gain * 0.3f, .lowpassHz = 900});
}

void Weapons(engine::Mixer& mixer) {
    Synth rifle(0.25f, false, 11);
    Shot(rifle, 0, 3500, 0.035f, 190, 0.03f);
    Add(mixer, GameSounds::kRifleShot, rifle, kEffectPeak);

    Synth heavy(0.4f, false, 12);
    // Three shots 0.07 seconds apart at gains 1, 0.85 and 0.7. The last starts at 0.14 and its
    // crack runs for 0.18, ending at 0.32, inside the 0.4 second clip.
    for (int i = 0; i < 3; ++i) Shot(heavy, 0.07f * static_cast<float>(i), 2500, 0.03f, 140, 0.035f, 1 - 0.15f * static_cast<float>(i));
    Add(mixer, GameSounds::kHeavyBurst, heavy, kEffectPeak);

    Synth sniper(0.7f, false, 13);
    sniper.Add({.wave = Wave::Noise, .seconds = 0.05f, .decay = 0.008f, .gain = 1, .highpassHz = 2500});
    Shot(sniper, 0.004f, 900, 0.18f, 120, 0.06f, 0.6f);
    Add(mixer, GameSounds::kSniperCrack, sniper, kEffectPeak);

    Synth bazooka(1.0f, false, 14);
    bazooka.Add({.wave = Wave::Noise, .seconds = 0.3f, .attack = 0.04f, .decay = 0.12f, .gain = 0.7f, .lowpassHz = 1400, .highpassHz = 300});
    bazooka.Add({.wave = Wave::Saw, .seconds = 0.3f, .hz = 90, .endHz = 260, .attack = 0.02f, .decay = 0.15f, .gain = 0.25f, .lowpassHz = 900});
    // The blast is part of the same clip and starts at 0.32, just after the launch layers end at
    // 0.3, so the gap between them is fixed. Its noise ends at 0.97 of the 1 second clip.
    bazooka.Add({.wave = Wave::Noise, .at = 0.32f, .seconds = 0.65f, .decay = 0.16f, .gain = 1, .lowpassHz = 700});
    bazooka.Add({.wave = Wave::Sine, .at = 0.32f, .seconds = 0.5f, .hz = 85, .endHz = 35, .decay = 0.14f, .gain = 0.9f});
    // Saturating before Add changes the tone but not the final level, which is still set to
    // kEffectPeak.
    Add(mixer, GameSounds::kBazookaShot, bazooka.Saturate(1.5f), kEffectPeak);

    Synth tank(0.9f, false, 15);
    tank.Add({.wave = Wave::Sine, .seconds = 0.8f, .hz = 110, .endHz = 38, .decay = 0.22f, .gain = 1});
    tank.Add({.wave = Wave::Noise, .seconds = 0.7f, .decay = 0.14f, .gain = 0.8f, .lowpassHz = 500});
    tank.Add({.wave = Wave::Noise, .seconds = 0.05f, .decay = 0.01f, .gain = 0.5f, .highpassHz = 1500});
    Add(mixer, GameSounds::kTankShot, tank.Saturate(2), kEffectPeak);
}

void Bodies(engine::Mixer& mixer) {
    Synth hit(0.12f, false, 21);
    hit.Add({.wave = Wave::Noise, .seconds = 0.1f, .decay = 0.02f, .gain = 0.8f, .lowpassHz = 1600});
    hit.Add({.wave = Wave::Sine, .seconds = 0.1f, .hz = 320, .endHz = 140, .decay = 0.025f, .gain = 0.6f});
    Add(mixer, GameSounds::kHit, hit, kEffectPeak * 0.8f);

    Synth fall(0.45f, false, 22);
    for (float at : {0.0f, 0.16f}) {
        fall.Add({.wave = Wave::Noise, .at = at, .seconds = 0.25f, .decay = 0.05f, .gain = at > 0 ? 0.5f : 0.9f, .lowpassHz = 450});
        fall.Add({.wave = Wave::Sine, .at = at, .seconds = 0.2f, .hz = 95, .endHz = 50, .decay = 0.05f, .gain = at > 0 ? 0.4f : 0.8f});
    }
    Add(mixer, GameSounds::kSoldierFall, fall, kEffectPeak * 0.8f);

    Synth baseHit(0.35f, false, 23);
    baseHit.Add({.wave = Wave::Square, .seconds = 0.3f, .hz = 196, .decay = 0.07f, .gain = 0.4f, .lowpassHz = 2200});
    baseHit.Add({.wave = Wave::Sine, .seconds = 0.3f, .hz = 523, .decay = 0.09f, .gain = 0.3f});
    baseHit.Add({.wave = Wave::Noise, .seconds = 0.08f, .decay = 0.015f, .gain = 0.6f, .lowpassHz = 3000});
    Add(mixer, GameSounds::kBaseHit, baseHit, kEffectPeak);

    Synth baseFall(2.2f, false, 24);
    baseFall.Add({.wave = Wave::Noise, .seconds = 2.2f, .attack = 0.01f, .decay = 0.7f, .gain = 1, .lowpassHz = 260});
    baseFall.Add({.wave = Wave::Sine, .seconds = 1.6f, .hz = 62, .endHz = 28, .decay = 0.5f, .gain = 0.9f});
    // Debris over the rumble: the gaps grow from 0.25 to 0.3 to 0.35 seconds, so the collapse
    // seems to settle.
    for (float at : {0.0f, 0.25f, 0.55f, 0.9f})
        baseFall.Add({.wave = Wave::Noise, .at = at, .seconds = 0.4f, .decay = 0.08f, .gain = 0.5f, .lowpassHz = 1800, .highpassHz = 200});
    Add(mixer, GameSounds::kBaseFall, baseFall.Saturate(1.5f), kEffectPeak);
}

void Coins(engine::Mixer& mixer) {
    Synth burst(0.5f, false, 31);
    // Pairs of start time and pitch. One ping rings for 0.05 * 5 = 0.25 seconds while the next
    // starts 0.04 to 0.07 after it, so they run together into a shower.
    const float pings[][2] = {{0, 2093}, {0.04f, 2637}, {0.09f, 2349}, {0.13f, 3136}, {0.2f, 2794}, {0.27f, 3520}};
    for (const auto& p : pings) Ping(burst, p[0], p[1], 0.05f, 0.5f);
    Add(mixer, GameSounds::kCoinBurst, burst, kEffectPeak * 0.7f);

    Synth land(0.3f, false, 32);
    Ping(land, 0, 1976, 0.03f, 0.6f);
    Ping(land, 0.05f, 2637, 0.07f, 0.7f);
    Add(mixer, GameSounds::kCoinLand, land, kInterfacePeak);
}

void Hand(engine::Mixer& mixer) {
    Synth pick(0.15f, false, 41);
    pick.Add({.wave = Wave::Noise, .seconds = 0.12f, .attack = 0.03f, .decay = 0.04f, .gain = 0.5f, .lowpassHz = 6000, .highpassHz = 1800});
    // The pitch rises for a pick and falls for a drop, which tells the two apart by ear.
    pick.Add({.wave = Wave::Sine, .seconds = 0.1f, .hz = 620, .endHz = 940, .attack = 0.01f, .decay = 0.04f, .gain = 0.4f});
    Add(mixer, GameSounds::kCardPick, pick, kInterfacePeak);

    Synth drop(0.18f, false, 42);
    drop.Add({.wave = Wave::Noise, .seconds = 0.12f, .attack = 0.02f, .decay = 0.04f, .gain = 0.5f, .lowpassHz = 4000, .highpassHz = 1000});
    drop.Add({.wave = Wave::Sine, .seconds = 0.15f, .hz = 760, .endHz = 380, .attack = 0.005f, .decay = 0.05f, .gain = 0.4f});
    Add(mixer, GameSounds::kCardDrop, drop, kInterfacePeak);

    Synth place(0.2f, false, 43);
    place.Add({.wave = Wave::Sine, .seconds = 0.18f, .hz = 210, .endHz = 80, .decay = 0.045f, .gain = 0.9f});
    place.Add({.wave = Wave::Noise, .seconds = 0.05f, .decay = 0.01f, .gain = 0.4f, .lowpassHz = 2500});
    Add(mixer, GameSounds::kPlacement, place, kInterfacePeak);

    Synth click(0.06f, false, 44);
    click.Add({.wave = Wave::Triangle, .seconds = 0.05f, .hz = 1050, .decay = 0.012f, .gain = 0.7f});
    click.Add({.wave = Wave::Sine, .seconds = 0.03f, .hz = 2100, .decay = 0.006f, .gain = 0.3f});
    Add(mixer, GameSounds::kButtonClick, click, kInterfacePeak);

    Synth toggle(0.12f, false, 45);
    toggle.Add({.wave = Wave::Triangle, .seconds = 0.04f, .hz = 1250, .decay = 0.01f, .gain = 0.6f});
    toggle.Add({.wave = Wave::Triangle, .at = 0.05f, .seconds = 0.05f, .hz = 830, .decay = 0.012f, .gain = 0.6f});
    Add(mixer, GameSounds::kToggleClick, toggle, kInterfacePeak);
}

void Stings(engine::Mixer& mixer) {
    Synth fanfare(2.0f, false, 51);
    // C, E and G start at 0, 0.14 and 0.28 and last 0.16 each, so they overlap slightly and end at
    // 0.44, just before the full chord at 0.45.
    const float rise[] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i) Brass(fanfare, 0.14f * static_cast<float>(i), 0.16f, rise[i], 0.5f);
    for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f}) Brass(fanfare, 0.45f, 1.5f, hz, 0.3f, 0.6f);
    Ping(fanfare, 0.45f, 2093, 0.3f, 0.25f);
    Add(mixer, GameSounds::kFanfare, fanfare, kEffectPeak);

    Synth lose(1.6f, false, 52);
    // G, E flat and C step down a C minor chord. The last of them ends at 0.68, just after the
    // closing note has entered at 0.66 to sag from 207.65 to 196 Hz.
    const float fallNotes[] = {392.0f, 311.13f, 261.63f};
    for (int i = 0; i < 3; ++i) Brass(lose, 0.22f * static_cast<float>(i), 0.24f, fallNotes[i], 0.5f);
    lose.Add({.wave = Wave::Saw, .at = 0.66f, .seconds = 0.9f, .hz = 207.65f, .endHz = 196, .attack = 0.03f, .decay = 0.45f, .gain = 0.5f, .lowpassHz = 1200, .vibratoHz = 6});
    Add(mixer, GameSounds::kLoseSting, lose, kEffectPeak);
}

}  // namespace

void GameSounds::Load(engine::Mixer& mixer) {
    // MusicTracks::Load adds the battle track as its last clip, so finding it means the whole set
    // is in and the synthesis can be skipped. Keep it last, or this test could pass with clips
    // still to be added.
    if (mixer.ClipId(MusicTracks::kBattle) >= 0) return;
    Weapons(mixer);
    Bodies(mixer);
    Coins(mixer);
    Hand(mixer);
    Stings(mixer);
    MusicTracks::Load(mixer);
}
