/*
 * Press and Release differ only in the targets they hand to one helper, which starts a tween on
 * each pivot that is present. The targets are fixed poses rather than steps, so a release that
 * interrupts a press still ends in the rest pose.
 */
#include "tutorial/FingerMotion.h"

#include "engine/Transform.h"
#include "engine/Tween.h"

namespace Internal::Visuals::Tutorial {
namespace {

// The three pivots must be different transforms: tweens are killed by transform, so a shared one
// would lose the tween just started on it. The callback hangs on the scale tween alone, so without
// a scale pivot it does not run.
void Move(engine::Tweens& tweens, const FingerPivots& p, float scale, engine::Vec3 offset, engine::Vec3 tilt,
          std::function<void()> onScaled) {
    if (p.scale) {
        tweens.Kill(p.scale);
        engine::Tween t = tweens.Scale(*p.scale, engine::Vec3(scale), FingerMotion::kDuration)
                              .SetEase(engine::Ease::InOutSine)
                              .SetUpdate(engine::TweenClock::Realtime);
        if (onScaled) t.OnComplete(std::move(onScaled));
    }
    if (p.local) {
        tweens.Kill(p.local);
        tweens.LocalMove(*p.local, offset, FingerMotion::kDuration).SetEase(engine::Ease::InOutSine).SetUpdate(engine::TweenClock::Realtime);
    }
    if (p.rotation) {
        tweens.Kill(p.rotation);
        tweens.LocalRotate(*p.rotation, tilt, FingerMotion::kDuration).SetEase(engine::Ease::InOutSine).SetUpdate(engine::TweenClock::Realtime);
    }
}

}  // namespace

void FingerMotion::Press(engine::Tweens& tweens, const FingerPivots& pivots, std::function<void()> onPressed) {
    Move(tweens, pivots, kPressScale, kPressOffset, kPressTilt, std::move(onPressed));
}

void FingerMotion::Release(engine::Tweens& tweens, const FingerPivots& pivots) {
    Move(tweens, pivots, 1, kReleaseOffset, engine::Vec3(0), nullptr);
}

void FingerMotion::Kill(engine::Tweens& tweens, const FingerPivots& pivots) {
    // Pivots may be null here too, and those present keep the pose they had reached.
    for (engine::Transform* t : {pivots.scale, pivots.local, pivots.rotation})
        if (t) tweens.Kill(t);
}

}  // namespace Internal::Visuals::Tutorial
