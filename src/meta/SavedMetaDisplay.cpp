/*
 * Shows a counter and animates its changes. SetAmount saves first, then punches, then rewrites the
 * text, whereas Refresh only reads and rewrites, without animation. Punch and shake move the same
 * transform, so each goes through ResetForAnimation before it starts.
 */
#include "meta/SavedMetaDisplay.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "meta/MetaWrapper.h"

namespace Internal::SavedMeta {
namespace {

constexpr float kPunchStrength = 0.15f;  // scale added at the punch's peak
constexpr float kPunchSeconds = 0.3f;
constexpr engine::Vec3 kShake{6, 0, 0};  // canvas units
constexpr float kShakeSeconds = 0.3f;
constexpr int kShakeVibrato = 10;

}  // namespace

int SavedMetaDisplay::Amount() const {
    if (!OnLoad) throw std::logic_error("SavedMetaDisplay \"" + key + "\": no load callback (SetUp binds it)");
    return OnLoad(key);
}

void SavedMetaDisplay::SetAmount(int value) {
    if (!OnSave) throw std::logic_error("SavedMetaDisplay \"" + key + "\": no save callback (SetUp binds it)");
    OnSave(key, value);
    // Compared with the amount last shown, so this must run before amount is overwritten. Going
    // from 10 to 7 punches inwards; an unchanged value punches outwards like an increase.
    PunchScale(value < amount ? -1.0f : 1.0f);
    amount = value;
    SetVisuals();
}

void SavedMetaDisplay::Refresh() {
    amount = Amount();
    SetVisuals();
}

void SavedMetaDisplay::SetVisuals() {
    if (!text) throw std::logic_error("SavedMetaDisplay \"" + key + "\": no text to show the amount in");
    visuals_ = std::to_string(amount);
    visuals_ += ' ';
    visuals_ += iconKey;
    text->SetText(visuals_);
    if (metaWrapper) metaWrapper->Validate();
}

bool SavedMetaDisplay::ResetForAnimation() {
    if (!gameObject().activeSelf()) return false;
    engine::Transform& t = transform();
    // A tween stopped halfway can leave the transform off its rest pose. Without the two resets
    // below, the next animation would start from there and the offsets could add up.
    scene().tweens.Kill(&t);
    t.SetLocalPosition(defaultLocalPosition);
    t.SetLocalScale(engine::Vec3(1));
    return true;
}

// Both animations run on real time: the counter also changes while the game clock stands still
// (the upgrade screen pays with the game paused).
void SavedMetaDisplay::PunchScale(float sign) {
    if (!ResetForAnimation()) return;
    // A sign of -1 makes the strength -0.15 on each axis, so the scale dips from 1 towards 0.85.
    scene().tweens.PunchScale(transform(), engine::Vec3(kPunchStrength * sign), kPunchSeconds, 1, 1).SetUpdate(engine::TweenClock::Realtime);
}

void SavedMetaDisplay::PunchShake() {
    if (!ResetForAnimation()) return;
    scene().tweens.PunchPosition(transform(), kShake, kShakeSeconds, kShakeVibrato, 1, false).SetUpdate(engine::TweenClock::Realtime);
}

// Call this while the display is at rest: a position taken during a shake would become the one
// that later resets return to.
void SavedMetaDisplay::SaveDefaultPosition() { defaultLocalPosition = transform().localPosition(); }

}  // namespace Internal::SavedMeta
