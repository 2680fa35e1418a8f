#pragma once
// The world health bar above a unit: a renderer whose "HealthBar" shader fills "_Fill" (0..1)
// in "_FillColor", the value as a number beside it, and a billboard that keeps the bar parallel
// to the game camera's view plane. Every bar writes through the one shared block MPB_PB, so an
// update never copies a material.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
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

    bool Enabled() const;
    void SetEnabled(bool enabled);
    // A camera target also becomes the camera that draws the number, when it sits on a world canvas.
    void SetBillboardTarget(engine::Transform* targetTransform);
    // Shows the bar (a hidden bar appears at its first value), the fill amount / max and the number.
    void SetPercent(int amount, int max);
    void SetFillColor(engine::Color color);

protected:
    void Update() override;

private:
    static engine::MaterialPropertyBlock& Block();
};
