/*
 * Checks that two UI toggles, once wired, switch sound and music separately on the mixer that also
 * plays the UI root's button click.
 */
#include "sound/ShellSounds.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Toggle.h"
#include "framework/GameUI.h"
#include "sound/GameSounds.h"

TEST(ShellSounds, TheOptionsTogglesDriveTheSwitchesAndTheUIRootClicks) {
    engine::Scene scene;
    auto* sound = scene.Create("Sound")->AddComponent<engine::Toggle>();
    auto* music = scene.Create("Music")->AddComponent<engine::Toggle>();
    auto* ui = scene.Create("UI")->AddComponent<framework::GameUI>();
    GameSounds::Load(engine::Audio::mixer());
    ShellSounds::WireToggles(*sound, *music);
    engine::Mixer& mixer = engine::Audio::mixer();

    music->SetIsOn(false);
    EXPECT_TRUE(mixer.soundOn());
    EXPECT_FALSE(mixer.musicOn());
    ui->PlayButtonSound(GameSounds::kToggleClick);
    mixer.Flush(1);
    EXPECT_EQ(mixer.SoundingVoices(), 1);

    // Nothing is flushed between the switch and the count, so turning sound off has to silence the
    // click at once.
    sound->SetIsOn(false);
    EXPECT_FALSE(mixer.soundOn());
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    // The mixer comes from a static accessor, so both switches are left on for whoever uses it
    // next.
    sound->SetIsOn(true);
    music->SetIsOn(true);
    EXPECT_TRUE(mixer.soundOn() && mixer.musicOn());
}
