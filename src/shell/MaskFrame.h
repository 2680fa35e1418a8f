#pragma once
// Draws the dark frame around a loading screen's mask: four panels that cover everything
// outside the mask's scaled rectangle, so a mask scaled to nothing covers the whole view and a
// mask scaled up past the screen shows all of it.
#include <array>

#include "engine/Component.h"

namespace engine {
class RectTransform;
}

class MaskFrame : public engine::Component {
public:
    static constexpr float kReach = 40000;  // canvas units each panel reaches outwards

    engine::RectTransform* mask = nullptr;
    std::array<engine::RectTransform*, 4> panels{};  // above, below, left, right

protected:
    void LateUpdate() override;
};
