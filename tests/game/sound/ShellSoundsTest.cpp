/*
 * Checks that two toggles drive the mixer's sound and music switches, and that the switches reach
 * the preferences only when keeping is asked for. Both tests use the global mixer, so a state left
 * by one is seen by the next; each therefore ends with sound and music on.
 */
#include "sound/ShellSounds.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toggle.h"
#include "framework/GameUI.h"
#include "sound/GameSounds.h"
#include "tests/engine/Support.h"

TEST(ShellSounds, TheOptionsTogglesDriveTheSwitchesAndTheUIRootClicks) {
    engine::Scene scene;
    auto* sound = scene.Create("Sound")->AddComponent<engine::Toggle>();
    auto* music = scene.Create("Music")->AddComponent<engine::Toggle>();
    auto* ui = scene.Create("UI")->AddComponent<framework::GameUI>();
    GameSounds::Load(engine::Audio::mixer());
    ShellSounds::WireToggles(*sound, *music);
    engine::Mixer& mixer = engine::Audio::mixer();

    music->SetIsOn(false);
    // Sound and music are separate switches: with the music off, a button click still gets a
    // voice.
    EXPECT_TRUE(mixer.soundOn());
    EXPECT_FALSE(mixer.musicOn());
    ui->PlayButtonSound(GameSounds::kToggleClick);
    mixer.Flush(1);
    EXPECT_EQ(mixer.SoundingVoices(), 1);

    sound->SetIsOn(false);
    EXPECT_FALSE(mixer.soundOn());
    // Switching the sound off silences the click already playing, with no flush in between.
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    sound->SetIsOn(true);
    music->SetIsOn(true);
    EXPECT_TRUE(mixer.soundOn() && mixer.musicOn());
}

// Kept, the switches survive the program: a new start (the mixer back on) reads them from the
// store; not kept, the store is never touched.
TEST(ShellSounds, KeptSwitchesAreReadAtStartAndWrittenWhenToggled) {
    testsupport::TempDir saves("deckfront-sound");
    engine::Prefs::SetDirectory(saves.str());
    for (bool keep : {false, true}) {
        // Keeps a key stored earlier from answering for this round.
        engine::Prefs::DeleteAll();
        engine::Audio::SetSoundOn(true);
        engine::Audio::SetMusicOn(true);
        {
            engine::Scene scene;
            auto* sound = scene.Create("Sound")->AddComponent<engine::Toggle>();
            auto* music = scene.Create("Music")->AddComponent<engine::Toggle>();
            ShellSounds::WireToggles(*sound, *music, keep);
            sound->SetIsOn(false);
            music->SetIsOn(false);
            // Off and on again, so the last change has to win: a store that kept the first one
            // would bring the music back off.
            music->SetIsOn(true);
        }
        EXPECT_EQ(engine::Prefs::HasKey(ShellSounds::kSoundKey), keep);
        engine::Audio::SetSoundOn(true);  // the next start
        engine::Scene next;
        auto* sound = next.Create("Sound")->AddComponent<engine::Toggle>();
        auto* music = next.Create("Music")->AddComponent<engine::Toggle>();
        ShellSounds::WireToggles(*sound, *music, keep);
        // The sound was switched off above and the mixer then forced on. With keep the stored off
        // is read back, giving false; without it nothing is read and the mixer stays on.
        EXPECT_EQ(engine::Audio::SoundOn(), !keep) << "keep " << keep;
        EXPECT_TRUE(engine::Audio::MusicOn()) << "keep " << keep;
    }
    engine::Audio::SetSoundOn(true);
    engine::Prefs::SetDirectory("");
}
