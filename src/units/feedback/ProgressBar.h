#pragma once
// The world health bar above a unit: a renderer whose "HealthBar" shader fills "_Fill" (0..1)
// in "_FillColor", the value as a number beside it when the bar has a text, and a billboard that keeps the bar parallel
// to the game camera's view plane: the bar holds its world rotation, so it turns only when the
// camera does, never with its unit. Every bar writes through the one shared block MPB_PB, so an
// update never copies a material. The number lives on the scene's world text canvas (one batch
// for every bar); the bar keeps it at textOffset on its own pose and shows it while it shows.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

class ProgressBar : public engine::Component {
public:
    // Shared by every bar; GameManager creates it at set-up.
    static inline std::unique_ptr<engine::MaterialPropertyBlock> MPB_PB;

    engine::Renderer* rend = nullptr;
    engine::Text* text = nullptr;
    engine::Transform* billboardTarget = nullptr;
    engine::Vec3 textOffset{0};  // bar-local units: where the number sits

    bool Enabled() const;
    void SetEnabled(bool enabled);
    // A camera target also becomes the camera that draws the number, when it sits on a world canvas.
    void SetBillboardTarget(engine::Transform* targetTransform);
    // Shows the bar (a hidden bar appears at its first value), the fill amount / max and the number.
    void SetPercent(int amount, int max);
    void SetFillColor(engine::Color color);

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::MaterialPropertyBlock& Block();
    void Billboard();
    void PlaceText();
    engine::Quat faced_{0, 0, 0, 0};  // the target's rotation the bar last turned to
    std::uint64_t placedStamp_ = 0;  // the bar's change stamp when the number was last placed
    engine::Weak<engine::GameObject> textObject_;  // the number's object may go first at the scene's end
};
