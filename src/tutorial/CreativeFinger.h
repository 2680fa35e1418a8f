#pragma once
// The pointing hand at the pointer, for recording demonstrations: after every other per-frame
// update it stands where the pointer is, and it plays the finger's press when a touch begins
// and its release when one ends (a touch that begins and ends in one frame plays the press
// only). It never fades and emits nothing. Init must give it its camera first.
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class CreativeFinger : public engine::Component {
public:
    // Scene wiring.
    engine::Canvas* canvas = nullptr;
    engine::Transform* fingerScalePivot = nullptr;
    engine::Transform* fingerLocalPivot = nullptr;
    engine::Transform* fingerRotationPivot = nullptr;

    // Throws std::invalid_argument for an unknown sorting layer.
    void Init(engine::Camera* cam, std::string_view layer, int sortOrder);

protected:
    void LateUpdate() override;
};

}  // namespace Internal::Visuals::Tutorial
