#pragma once
// Adds the guided first battle to a battle scene: the tutorial driver (with the onboarding on,
// unless skipped) and, for recording demonstrations, the hand that shows every touch.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

struct TutorialSettings {
    bool skip = false;         // every onboarding step counts as done
    bool showTouches = false;  // the pointing hand follows the pointer and taps with it
};

class TutorialWiring {
public:
    TutorialWiring() = delete;

    // Into the battle whose managers BuildBattleManagers made under parent.
    static void Add(engine::Scene& scene, engine::Transform& parent, const TutorialSettings& settings);
};
