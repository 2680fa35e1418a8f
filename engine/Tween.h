#pragma once
// The tween library. Tweens live in one manager per scene, in a slot table reused after
// warm-up, so starting or updating one does not allocate (callbacks up to two pointers wide
// fit std::function's small buffer). A handle names one run of a slot; a stale handle is inert.
//
// Each tween has a target (a transform for the transform tweens, any pointer the caller sets
// for float tweens and delayed calls); Kill(target) stops every tween of that target. Nothing
// kills a target's tweens implicitly: code that restarts an animation kills first, explicitly.
// Destroying a transform kills the tweens that move it or target it (without completion).
//
// Punch: oscillates around the start value and ends exactly there. The offset is
// punch * decay(t) * sin(vibrato * pi * t') over the duration, where vibrato is the number of
// swings and elasticity (0..1) is how far each swing goes back past the start (0: it only
// ever moves towards the punch side, 1: it swings fully to the other side).
// Jump: moves to the end point along a straight line while a vertical offset of
// power * sin(pi * frac(numJumps * t)) lifts it in numJumps arcs; it ends exactly at the end.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

class Transform;
class Tweens;

enum class LoopType { Restart, Yoyo, Incremental };
// Scaled game time stands still at time scale 0; real time always runs (as WaitScaled and
// WaitRealtime do for routines).
enum class TweenClock : std::uint8_t { Scaled, Realtime };

class Tween {
public:
    Tween() = default;

    bool IsActive() const;
    // Stops the tween; with complete, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);

    // Setters return the handle for chaining; they apply only while the tween is active.
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    // The duration given at creation becomes a speed in units per second of the distance.
    Tween& SetSpeedBased(bool speedBased = true);
    // The clock the tween runs on; TweenClock::Scaled by default.
    Tween& SetUpdate(TweenClock clock);
    Tween& SetTarget(const void* target);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // A new end value for a move, local move or scale. With snapStartValue the start becomes the
    // target's current value and the run starts over; without, the run goes on towards the new end.
    // Safe to call from the tween's own update callback.
    Tween& ChangeEndValue(Vec3 newEnd, bool snapStartValue = true);

    float Duration() const;
    float Elapsed() const;

private:
    friend class Tweens;
    Tween(Tweens* owner, std::uint32_t slot, std::uint32_t generation) : owner_(owner), slot_(slot), generation_(generation) {}
    Tweens* owner_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // A float from `from` to `to` through the setter (no target until SetTarget).
    Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    Tween Move(Transform& t, Vec3 to, float duration);
    Tween LocalMove(Transform& t, Vec3 to, float duration);
    Tween Scale(Transform& t, Vec3 to, float duration);
    Tween Rotate(Transform& t, Vec3 toEulerDegrees, float duration);
    Tween LocalRotate(Transform& t, Vec3 toEulerDegrees, float duration);
    Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1, bool snapping = false);
    Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchRotation(Transform& t, Vec3 punchDegrees, float duration, int vibrato = 10, float elasticity = 1);
    Tween Jump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
    // The same in the parent's space: end and the lift are local.
    Tween LocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration);
    Tween DelayedCall(float delay, std::function<void()> callback);

    // Stops every tween of the target; returns how many.
    int Kill(const void* target, bool complete = false);
    void KillAll();
    // Kills every tween that moves t or has it as target, without completion: t is being
    // destroyed. A transform tween given another target still writes to t.
    void Forget(const Transform& t);
    int activeCount() const;
    // Room for this many tweens running at once, so that starting them allocates nothing.
    void Reserve(std::size_t tweens);

    // The frame's tween phase.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend class Tween;
    struct Slot;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;  // in start order
    bool updating_ = false;
    Slot* Get(std::uint32_t slot, std::uint32_t generation);
    const Slot* Get(std::uint32_t slot, std::uint32_t generation) const;
    Tween Make();
    void Advance(std::uint32_t index, float dt);
    static void Apply(Slot& s, float easedProgress);
};

}  // namespace engine
