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
    // An object with a RectTransform; none: no hole.
    void SetHole(engine::GameObject* hole);
    engine::GameObject* hole() const { return hole_.get(); }

    bool Raycast(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const override;

private:
    engine::Weak<engine::GameObject> hole_;
};

}  // namespace Internal::Visuals::Tutorial
