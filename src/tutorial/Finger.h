#pragma once
// The pointing hand of the tutorial. Show fades it in (0.25 s, sine in-out) and taps it in an
// endless loop on real time: wait 0.1 s, press, wait the release delay, release, wait 1 s,
// press again. Every press that completes (0.125 s) emits one particle of the tap burst, so a
// release delay below 0.125 s never bursts. After every other per-frame update the hand moves
// to what its target callback answers (none: it stays). At most one exists; it is made from
// the template "Menu/Finger" on demand, and Hide destroys it.
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "tutorial/FingerMotion.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class Finger : public engine::Component {
public:
    static constexpr const char* kPath = "Menu/Finger";
    static constexpr const char* kSortingLayer = "Overlay";
    static constexpr int kSortingOrder = 7;
    static constexpr float kFadeDuration = 0.25f;  // seconds of real time
    static constexpr float kStartDelay = 0.1f;     // seconds of real time before the first press
    static constexpr float kPause = 1.0f;          // seconds of real time from a release to the next press

    // The world position the finger should stand at, or none to leave it where it is.
    using GetTargetPosition = std::function<std::optional<engine::Vec3>()>;

    // Template wiring.
    engine::Canvas* canvas = nullptr;
    engine::Transform* fingerPositionPivot = nullptr;
    engine::Transform* fingerScalePivot = nullptr;
    engine::Transform* fingerLocalPivot = nullptr;
    engine::Transform* fingerRotationPivot = nullptr;
    engine::ParticleSystem* fingerPS = nullptr;
    engine::Transform* fingerPSLoc = nullptr;
    engine::Image* fingerImage = nullptr;
    engine::Text* infoText = nullptr;

    engine::RoutineHandle routine;
    engine::Tween fadeTween;
    GetTargetPosition OnGetTargetPosition;

    static Finger* THIS();
    static void SetTHIS(Finger* finger);
    static Finger* Current();  // never creates one

    static Finger* Show(engine::Camera* sceneUICamera, GetTargetPosition onGetTargetPosition, float releaseDelay);
    static void Hide();

    // Null info keeps the text as it is; an empty one empties it and still moves it.
    void SetText(const std::optional<std::string>& info, engine::Vec3 offset);
    void DestroySelf();

    void PlayAnimation(float startDelay, float releaseDelay);
    void PressAnimation();
    void ReleaseAnimation();
    void Emit();

protected:
    void LateUpdate() override;

private:
    engine::Routine Loop(float startDelay, float releaseDelay);
    void ShowFinger();
    void StopRoutine();
    FingerPivots pivots() const { return {fingerScalePivot, fingerLocalPivot, fingerRotationPivot}; }
};

}  // namespace Internal::Visuals::Tutorial
