#pragma once
// The level label: "LEVEL 3" in large bold type on a dark pill at the top centre of the canvas,
// clear of the corner controls. Its group lets the label step aside under a full-screen panel.
namespace engine {
class CanvasGroup;
class Scene;
class Text;
class Transform;
}  // namespace engine

struct LevelLabelTemplate {
    struct Parts {
        engine::Text* text = nullptr;
        engine::CanvasGroup* group = nullptr;
    };
    static Parts Build(engine::Scene& scene, engine::Transform& canvas);
};
