#pragma once
// The scenes the program runs, registered by name: "Splash" (the game's name, then the first
// level of the shell's collection behind the loading screen) and "Battle" (the battle with the
// shell's UI and state machine over it). main.cpp knows no scene content; this is the one place
// that decides what is in each scene.
#include "shell/ShellData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameAssets;

// Registers both scenes. assets and shell must outlive every scene built from them.
void RegisterScenes(GameAssets& assets, const ShellData& shell);
// The battle alone, without the shell, into scene; returns the managers' root.
engine::GameObject* BuildScene(engine::Scene& scene, GameAssets& assets);
