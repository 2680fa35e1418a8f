/*
 * Ties two toggles to the audio switches and, when keep is set, to stored preferences: saved
 * values are applied first, later changes are applied and saved.
 */
#include "sound/ShellSounds.h"

#include "engine/audio/Audio.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toggle.h"

void ShellSounds::WireToggles(engine::Toggle& sound, engine::Toggle& music, bool keep) {
    if (keep) {
        // With nothing stored, the current state serves as the default and stays unchanged.
        engine::Audio::SetSoundOn(engine::Prefs::GetInt(kSoundKey, engine::Audio::SoundOn() ? 1 : 0) != 0);
        engine::Audio::SetMusicOn(engine::Prefs::GetInt(kMusicKey, engine::Audio::MusicOn() ? 1 : 0) != 0);
    }
    sound.onValueChanged.AddListener([keep](bool on) {
        engine::Audio::SetSoundOn(on);
        if (keep) engine::Prefs::SetInt(kSoundKey, on ? 1 : 0);
    });
    music.onValueChanged.AddListener([keep](bool on) {
        engine::Audio::SetMusicOn(on);
        if (keep) engine::Prefs::SetInt(kMusicKey, on ? 1 : 0);
    });
}
