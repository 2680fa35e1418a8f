#pragma once
// The cameras that draw a highlighter's mask. A UI mask camera copies the scene's UI camera
// (projection and pose) every frame, so the mask lines up with the UI on screen at any window
// size. An object mask camera takes the game camera's projection once and its pose every frame,
// and draws the highlighted objects alone: they go to the highlight layer for that one render
// and back to the layer each had when it was added (a layer the game set in between is undone).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace Internal::Visuals::Tutorial::MaskCamera {

constexpr int kHighlightLayer = 1;

struct MaskedObject {
    int originalLayer = 0;
    engine::Weak<engine::GameObject> go;
    explicit MaskedObject(engine::GameObject& object) : originalLayer(object.layer), go(&object) {}
};

void Follow(engine::Camera& mask, const engine::Camera& source);
void RenderAlone(engine::Camera& mask, const engine::Camera& source, const std::vector<MaskedObject>& objects);

}  // namespace Internal::Visuals::Tutorial::MaskCamera
