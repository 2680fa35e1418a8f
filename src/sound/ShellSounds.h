#pragma once
// The options window's two toggles drive the mixer's switches through their change events (the
// shell's controller keeps its own states; the mixer only follows the toggles).
namespace engine {
class Toggle;
}

class ShellSounds {
public:
    static void WireToggles(engine::Toggle& sound, engine::Toggle& music);
};
