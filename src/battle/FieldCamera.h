#pragma once
// Keeps the whole field in view in windows narrower than the portrait 9:16 it was framed for:
// there the vertical field of view widens until the horizontal view is what 9:16 shows. Wider
// windows keep the framed vertical view and show more meadow at the sides.
#include "engine/Component.h"

namespace engine {
class Camera;
}

class FieldCamera : public engine::Component {
public:
    static constexpr float kFramedAspect = 9.0f / 16.0f;  // width over height

    engine::Camera* target = nullptr;  // scene-set
    float framedFieldOfView = 26;      // vertical degrees at the framed aspect

    // The vertical field of view that shows the framed width at this aspect.
    static float FieldOfViewFor(float framedFieldOfView, float aspect);

protected:
    // After every update, before the frame is drawn and before the next pointer ray.
    void LateUpdate() override;
};
