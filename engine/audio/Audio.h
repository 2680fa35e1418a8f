#pragma once
// The class-wide way to sound: one mixer for the program, as there is one speaker. It works,
// silently, before any output is attached (tests, the headless run, a machine without sound).
// Requests are heard at the next Flush, which the stepped scene makes once a frame.
#include <string_view>

#include "engine/audio/AudioGroup.h"
#include "engine/audio/Mixer.h"

namespace engine::Audio {

Mixer& mixer();

inline void Play(std::string_view clipName, AudioGroup group, float volume = 1) { mixer().Play(clipName, group, volume); }
inline void PlayMusic(std::string_view clipName) { mixer().PlayMusic(clipName); }
inline void StopMusic() { mixer().StopMusic(); }
inline void SetSoundOn(bool on) { mixer().SetSoundOn(on); }
inline void SetMusicOn(bool on) { mixer().SetMusicOn(on); }
inline bool SoundOn() { return mixer().soundOn(); }
inline bool MusicOn() { return mixer().musicOn(); }

}  // namespace engine::Audio
