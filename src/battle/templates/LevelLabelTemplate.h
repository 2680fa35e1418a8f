#pragma once
// The level label: "LEVEL 3" in large bold type on a dark pill at the top centre of the canvas,
// clear of the corner controls.
namespace engine {
class Scene;
class Text;
class Transform;
}  // namespace engine

struct LevelLabelTemplate {
    static engine::Text& Build(engine::Scene& scene, engine::Transform& canvas);
};
