#pragma once
// An optional first-person rifle view on two keys: the aim key raises the rifle, fades the
// aiming look in and keeps the camera on the head of the nearest enemy; the idle key lowers the
// rifle, fades the look out and lets the camera be.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/PostProcessVolume.h"

class Unit;

class RifleController : public engine::Component {
public:
    engine::Transform* rifle = nullptr;
    engine::Transform* rifleAimLocation = nullptr;
    engine::Transform* rifleIdleLocation = nullptr;
    int aimKey = 0;             // key code
    float aimDuration = 1.0f;   // seconds of the raise
    float aimPeriod = 1.0f;     // period of the raise's easing
    engine::Ease aimEase = engine::Ease::OutElastic;
    int idleKey = 0;            // key code
    float idleDuration = 1.0f;  // seconds of the lowering
    float idlePeriod = 1.0f;    // period of the lowering's easing
    engine::Ease idleEase = engine::Ease::OutElastic;
    engine::Camera* cam = nullptr;
    engine::Weak<Unit> aimTarget;
    engine::PostProcessVolume* volume = nullptr;
    engine::Tween ppTween;
    bool canAim = false;

    void Aim();
    void Idle();
    // Tweens the look's weight to target over duration seconds of game time, linearly.
    void SetPPWeight(float target, float duration);

protected:
    void Update() override;
    void OnDestroy() override;
};
