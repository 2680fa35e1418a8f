/*
 * Passes each toggle's new value to the matching static audio switch through a listener that
 * captures nothing.
 */
#include "sound/ShellSounds.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Toggle.h"

void ShellSounds::WireToggles(engine::Toggle& sound, engine::Toggle& music) {
    sound.onValueChanged.AddListener([](bool on) { engine::Audio::SetSoundOn(on); });
    music.onValueChanged.AddListener([](bool on) { engine::Audio::SetMusicOn(on); });
}
