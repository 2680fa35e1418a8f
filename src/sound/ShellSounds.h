#pragma once
// The options window's two toggles drive the mixer's switches through their change events (the
// shell's controller keeps its own states; the mixer only follows the toggles). Kept, the
// switches live in the preference store as well: read into the mixer when wired, written on
// every change, so that a switch turned off stays off at the next start.
namespace engine {
class Toggle;
}

class ShellSounds {
public:
    static constexpr const char* kSoundKey = "Sound";  // 1 on, 0 off
    static constexpr const char* kMusicKey = "Music";

    static void WireToggles(engine::Toggle& sound, engine::Toggle& music, bool keep = false);
};
