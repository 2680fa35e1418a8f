#pragma once
// Pieces the tutorial's templates are made of: a screen canvas laid out like the battle's
// (1080 x 1920 portrait reference) that draws through the camera given on show, and the
// pointing hand under its four pivots (position, scale, local offset, rotation) with the tap
// burst at the fingertip. The hand's fingertip touches the target at the bottom of a press.
#include <string>

#include "engine/Math.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class ParticleSystem;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

struct HandRig {
    engine::Transform* positionPivot = nullptr;
    engine::Transform* scalePivot = nullptr;
    engine::Transform* localPivot = nullptr;
    engine::Transform* rotationPivot = nullptr;
    engine::Image* hand = nullptr;
    engine::Transform* burstLocation = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

class OverlayRig {
public:
    static constexpr float kPlaneDistance = 5;  // world units in front of the camera: before the battle's UI

    OverlayRig() = delete;

    // A root canvas object (its own RectTransform) with a scaler; no camera until shown.
    static engine::Canvas& Canvas(engine::Scene& scene, const std::string& name, engine::Transform* parent,
                                  const std::string& sortingLayer, int sortingOrder);
    // A rectangle that covers the parent.
    static engine::Transform& Stretch(engine::Scene& scene, const std::string& name, engine::Transform& parent);
    // A camera that draws only when asked, into a mask that starts transparent.
    static engine::Camera& MaskCamera(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                      std::uint32_t cullingMask);
    // The hand under canvas; the burst draws in the same canvas, above the hand.
    static HandRig Hand(engine::Scene& scene, engine::Transform& canvas);
    // The line that travels with the hand.
    static engine::Text& Info(engine::Scene& scene, engine::Transform& parent);
};

}  // namespace Internal::Visuals::Tutorial
