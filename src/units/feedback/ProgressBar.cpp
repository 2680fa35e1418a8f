#include "units/feedback/ProgressBar.h"

#include <stdexcept>
#include <string>

#include "core/Helper.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

using Internal::Core::Helper;

engine::MaterialPropertyBlock& ProgressBar::Block() {
    if (!MPB_PB) throw std::logic_error("ProgressBar: the shared block MPB_PB does not exist (GameManager makes it at set-up)");
    return *MPB_PB;
}

bool ProgressBar::Enabled() const { return gameObject().activeSelf(); }

void ProgressBar::SetEnabled(bool enabled) { gameObject().SetActive(enabled); }

void ProgressBar::SetBillboardTarget(engine::Transform* targetTransform) {
    billboardTarget = targetTransform;
    if (!targetTransform || !text) return;
    engine::Canvas* canvas = text->canvas();
    auto* camera = targetTransform->gameObject().GetComponent<engine::Camera>();
    if (canvas && camera && canvas->renderMode == engine::RenderMode::WorldSpace) canvas->worldCamera = camera;
}

void ProgressBar::SetPercent(int amount, int max) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    Helper::SetFloat(*rend, Block(), "_Fill", static_cast<float>(amount) / static_cast<float>(max));
    if (text) text->SetText(std::to_string(amount));
}

void ProgressBar::SetFillColor(engine::Color color) { Helper::SetColor(*rend, Block(), "_FillColor", color); }

void ProgressBar::Update() {
    if (billboardTarget) transform().SetForward(billboardTarget->forward());
}
