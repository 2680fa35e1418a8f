#pragma once
// A raw image that catches pointer input everywhere except over one UI rectangle, so that a
// dimmed screen blocks every control but the one it highlights.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Internal::Visuals::Tutorial {

class HoleImage : public engine::RawImage {
public:
    engine::Weak<engine::GameObject> hole;  // an object with a RectTransform; none: no hole

    bool Raycast(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const override;
};

}  // namespace Internal::Visuals::Tutorial
