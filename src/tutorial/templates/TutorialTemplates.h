#pragma once
// The templates of the tutorial overlays, registered as builders under their resource paths
// ("Menu/Blackout", "Menu/Finger", "Menu/Highlighter2D", "Menu/Highlighter3D",
// "Menu/Highlight Finger"), and the demonstration hand that follows the pointer.
namespace engine {
class Camera;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class CreativeFinger;

class TutorialTemplates {
public:
    static constexpr int kCopySortingOrder = -1000;  // copies draw into their masks before any dimming samples them

    TutorialTemplates() = delete;

    // Registers the five templates and the dimming shader (again, harmlessly).
    static void Register();

    static engine::GameObject* BuildBlackout(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject* BuildFinger(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject* BuildHighlighter2D(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject* BuildHighlighter3D(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject* BuildHighlightFinger(engine::Scene& scene, engine::Transform* parent);
    // Not a template: the scene's own hand at the pointer, shown over everything.
    static CreativeFinger& BuildCreativeFinger(engine::Scene& scene, engine::Transform* parent, engine::Camera* uiCamera);
};

}  // namespace Internal::Visuals::Tutorial
