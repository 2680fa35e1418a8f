#pragma once
// An on-screen stick for one thumb. A press on the lower part of the screen (below activeHeight)
// places the ring there; while the press is held the knob follows the pointer, clamped to the
// ring, and the deflection is the pointer's offset over the ring's radius: screen axes (x right,
// y up), length up to 1. Release returns it to 0. While no press is held the arrow keys and WASD
// push the stick fully (diagonals unit length). A press that lands on a UI graphic which takes
// rays belongs to that graphic, not to the stick. The value is written to joystickData.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/JoystickData.h"

namespace engine {
class Input;
class RectTransform;
class Scene;
}  // namespace engine

namespace framework {

class VirtualJoystick : public engine::Component {
public:
    std::shared_ptr<JoystickData> joystickData;
    float radius = 0.13f;        // share of the screen's shorter side
    float activeHeight = 0.6f;   // share of the screen's height, from the bottom
    engine::RectTransform* ring = nullptr;  // shown at the press, optional
    engine::RectTransform* knob = nullptr;  // shown under the pointer, optional

    // A screen-overlay canvas above the game's with the ring and the knob, writing to data.
    static VirtualJoystick* Create(engine::Scene& scene, std::shared_ptr<JoystickData> data);

    // The deflection of a pointer at pointer for a ring at centre of radiusPixels.
    static engine::Vec2 Deflection(engine::Vec2 centre, engine::Vec2 pointer, float radiusPixels);
    // The keys' push, zero when none (or only opposite ones) are held.
    static engine::Vec2 KeyDeflection(const engine::Input& input);

    float radiusPixels() const;
    bool held() const { return held_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool StartsPress(engine::Vec2 position) const;
    void Show(engine::Vec2 knobPosition);
    void Place(engine::RectTransform& element, engine::Vec2 screenPoint) const;
    void Publish(engine::Vec2 deflection);

    bool held_ = false;
    engine::Vec2 centre_{0};
};

}  // namespace framework
