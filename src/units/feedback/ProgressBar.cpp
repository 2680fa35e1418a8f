/*
 * Writes a bar's fill, colour and number, and keeps bar and number in pose by comparing the
 * camera's rotation and the bar's change stamp with those last handled, so a frame without
 * movement does no transform work. Update turns the bar before it checks the stamp, so the number
 * follows a turn in the same frame.
 */
#include "units/feedback/ProgressBar.h"

#include <stdexcept>
#include <string>

#include "core/Helper.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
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
    // Held, the bar's world rotation stays the camera's while its soldier turns under it.
    transform().SetHoldsWorldRotation(targetTransform != nullptr);
    // No real rotation equals the zero quaternion, so the next Billboard is sure to turn the bar
    // even if the new target is rotated like the old one.
    faced_ = engine::Quat(0, 0, 0, 0);
    if (!targetTransform) return;
    Billboard();
    if (!text) return;
    engine::Canvas* canvas = text->canvas();
    auto* camera = targetTransform->gameObject().GetComponent<engine::Camera>();
    if (canvas && camera && canvas->renderMode == engine::RenderMode::WorldSpace) canvas->worldCamera = camera;
}

void ProgressBar::SetPercent(int amount, int max) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // The casts avoid integer division: 30 of 120 fills 0.25, not 0. Nothing is clamped here, so
    // max must be above 0 and amount between 0 and max.
    Helper::SetFloat(*rend, Block(), "_Fill", static_cast<float>(amount) / static_cast<float>(max));
    if (text) text->SetText(std::to_string(amount));
}

void ProgressBar::SetFillColor(engine::Color color) { Helper::SetColor(*rend, Block(), "_FillColor", color); }

void ProgressBar::Update() {
    if (billboardTarget) Billboard();
    if (textObject_ && transform().changeStamp() != placedStamp_) PlaceText();
}

void ProgressBar::Billboard() {
    const engine::Quat target = billboardTarget->rotation();
    if (target == faced_) return;
    faced_ = target;
    transform().SetForward(target * engine::Vec3(0, 0, 1));
}

void ProgressBar::PlaceText() {
    placedStamp_ = transform().changeStamp();
    if (!textObject_) return;
    engine::Transform& t = text->transform();
    // TransformPoint applies the bar's scale to the offset as well, so the gap to the number grows
    // with the bar.
    t.SetPositionAndRotation(transform().TransformPoint(textOffset), transform().rotation());
    t.SetLocalScale(transform().lossyScale());
}

void ProgressBar::Awake() {
    if (text) textObject_ = &text->gameObject();
}

void ProgressBar::OnEnable() {
    if (billboardTarget) Billboard();  // the camera may have turned while the bar was hidden
    if (!textObject_) return;
    textObject_->SetActive(true);
    // Update did not run while the bar was hidden, so the number may still be at an old place.
    PlaceText();
}

void ProgressBar::OnDisable() {
    // The number is not a child of the bar, so hiding the bar would leave it on screen.
    if (textObject_) textObject_->SetActive(false);
}

void ProgressBar::OnDestroy() {
    // For the same reason it must be destroyed explicitly, unless it is already gone or on its way
    // out.
    if (textObject_ && !textObject_->destroyPending()) scene().Destroy(textObject_.get());
}
