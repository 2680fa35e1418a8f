#pragma once
// The shell's sounds: the UI root plays button and toggle clicks in the interface group, and
// the options window's two toggles drive the mixer's switches through their change events (the
// shell's controller keeps its own states; the mixer only follows the toggles).
namespace engine {
class Toggle;
}
namespace framework {
class GameUI;
}

class ShellSounds {
public:
    static void WireButtons(framework::GameUI& ui);
    static void WireToggles(engine::Toggle& sound, engine::Toggle& music);
};
