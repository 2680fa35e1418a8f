#pragma once
// Every sound belongs to one group: the group sets its volume, and the two switches of the
// options act on groups (the sound switch on effects and interface, the music switch on music).
namespace engine {

enum class AudioGroup { Effects, Music, Interface };
inline constexpr int kAudioGroupCount = 3;

}  // namespace engine
