#pragma once
// The scenes the program runs, registered by name: "Splash" (the ads, kept from then on; the
// game's name; then the first level of the shell's collection behind the loading screen) and
// "Battle" (the battle with the shell's UI and state machine over it) and "Training" (the yard). main.cpp knows no scene content; this is the one place
// that decides what is in each scene.
#include <string>
#include <vector>

#include "shell/ShellData.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameAssets;

#include "TrainingSetup.h"
#include "shell/AdsAsset.h"
#include "tutorial/TutorialWiring.h"

// What the program adds to the game: the guided first battle and the ads.
struct BattleExtras {
    TutorialSettings tutorial;
    AdsAsset ads;
    bool noAds = false;
};

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kBattleScene = "Battle";
// The scenes a level of the shell's collection may load, the battle first: the game opens on it.
const std::vector<std::string>& LevelSceneNames();
// Whether RegisterScenes registers a scene of that name.
bool IsSceneName(const std::string& name);

// Registers the scenes. assets, shell, extras and training must outlive every scene built from them.
void RegisterScenes(GameAssets& assets, const ShellData& shell, const BattleExtras& extras, TrainingSetup& training);
// The battle alone, without the shell, into scene; returns the managers' root. Scenes built
// without tutorial settings skip the onboarding.
engine::GameObject* BuildScene(engine::Scene& scene, GameAssets& assets, const TutorialSettings& tutorial = {.skip = true});
