#include "sound/ShellSounds.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/ui/Toggle.h"
#include "framework/GameUI.h"
#include "sound/GameSounds.h"

void ShellSounds::WireButtons(framework::GameUI& ui) {
    GameSounds::Load(engine::Audio::mixer());
    ui.playClip = [](const std::string& clip) { engine::Audio::Play(clip, engine::AudioGroup::Interface); };
}

void ShellSounds::WireToggles(engine::Toggle& sound, engine::Toggle& music) {
    sound.onValueChanged.AddListener([](bool on) { engine::Audio::SetSoundOn(on); });
    music.onValueChanged.AddListener([](bool on) { engine::Audio::SetMusicOn(on); });
}
