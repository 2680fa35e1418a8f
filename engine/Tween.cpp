/*
 * Runs timed animations of numbers and transforms from a table of reusable slots. Starting one
 * takes a slot from Make and returns a handle of index and generation, whose setters configure the
 * slot. Update calls Advance on the listed tweens in start order; Advance waits out the delay,
 * captures the start value, eases the progress, writes it through the setter or Apply, and handles
 * loops and completion. Ending a tween marks its slot inactive and raises the generation, so old
 * handles go dead; Update or KillAll recycles the index.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Guard.h"
#include "engine/Transform.h"

namespace engine {

enum class TweenKind : std::uint8_t { Float, Move, LocalMove, Scale, Rotate, LocalRotate, PunchPosition, PunchScale, PunchRotation, Jump, LocalJump, Delay };

// Laid out for the per-frame pass: what a running float tween reads, its setter and the
// onUpdate check fill the first two cache lines (10,000 slots do not fit in L2); the rest is
// read when the tween starts, loops or ends.
struct alignas(64) Tweens::Slot {
    // Raised when the slot is taken and when its tween ends: 1 for the first tween, 2 after it
    // ends, 3 for the next.
    std::uint32_t generation = 0;
    bool active = false;
    TweenClock clock = TweenClock::Scaled;
    bool started = false;  // start values captured (after the delay)
    bool speedBased = false;
    TweenKind kind = TweenKind::Float;
    bool snapping = false;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    // Seconds per loop; with speedBased it holds units per second until the tween starts.
    float duration = 0;
    float delayLeft = 0;  // seconds of start delay still to wait
    float elapsed = 0;    // of the current loop, after the delay
    float overshoot = kDefaultOvershoot;
    float period = kDefaultPeriod;
    Vec3 from{0}, change{0};
    std::function<void(float)> setter;
    std::function<void()> onUpdate;

    // Negative loops forever; 0 and 1 both play once.
    int loops = 1;
    int loopsDone = 0;
    int vibrato = 10;
    int numJumps = 1;
    float elasticity = 1;
    float power = 0;
    // End value, or the offset itself for the punch kinds.
    Vec3 to{0};
    // Not owned: Forget has to run before the transform goes away, as the next step would write
    // through this pointer.
    Transform* transform = nullptr;
    // Compared by address in Kill and Forget, never dereferenced.
    const void* target = nullptr;
    Quat fromRot{1, 0, 0, 0}, toRot{1, 0, 0, 0};
    std::function<void()> onComplete;
};

namespace {

Vec3 Read(TweenKind kind, const Transform& t) {
    switch (kind) {
        case TweenKind::Move: return t.position();
        case TweenKind::LocalMove:
        case TweenKind::PunchPosition: return t.localPosition();
        case TweenKind::Jump: return t.position();
        case TweenKind::LocalJump: return t.localPosition();
        case TweenKind::Scale:
        case TweenKind::PunchScale: return t.localScale();
        case TweenKind::PunchRotation: return t.localEulerAngles();
        // Rotations start from a quaternion, which Advance reads into fromRot.
        default: return Vec3(0);
    }
}

// from + change * e misses `to` by a rounding step at e == 1; the end must be exact.
Vec3 Lerp(const Vec3& from, const Vec3& to, const Vec3& change, float e) { return e == 1 ? to : from + change * e; }

// Punch offset factor at progress t: decays linearly to 0, swings vibrato times.
float PunchWave(float t, int vibrato, float elasticity) {
    // An exact 0, so a punch ends on its start value itself.
    if (t >= 1) return 0;
    float swings = static_cast<float>(std::max(vibrato, 1));
    float s = std::sin(t * swings * std::numbers::pi_v<float>);
    // Elasticity scales only the backward half-waves. With vibrato 10 and elasticity 0.5, t = 0.05
    // gives 1 * 0.95 and t = 0.15 gives -0.5 * 0.85; with elasticity 0 the value doesn't swing
    // past the start.
    if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
    return s * (1 - t);
}

}  // namespace

// ---- handle ----

bool Tween::IsActive() const { return owner_ && owner_->Get(slot_, generation_); }

// With complete the tween runs to its end through Advance, callbacks included; without it the
// value stays where it is and onComplete doesn't run. A dead handle does nothing.
void Tween::Kill(bool complete) {
    if (!owner_) return;
    Tweens::Slot* s = owner_->Get(slot_, generation_);
    if (!s) return;
    if (complete) {
        // Run out every remaining loop in one step: the end value is set and the completion runs.
        if (s->loops < 0) s->loops = s->loopsDone + 1;
        s->delayLeft = 0;
        // 1e30 exceeds a practical run by far, so Advance walks the remaining loops to the last
        // one. A tween that hasn't started yet still captures its start value there.
        owner_->Advance(slot_, 1e30f);
        if (!owner_->Get(slot_, generation_)) return;
    }
    // Still alive when an onUpdate restarted the run. Looked up again because callbacks may have
    // grown the table.
    s = owner_->Get(slot_, generation_);
    if (!s) return;
    // The index stays in active_ until Update drops it, and the slot's callbacks keep their
    // captures until Make reuses it.
    s->active = false;
    ++s->generation;
}

#define TWEEN_SETTER(body)                                     \
    if (owner_)                                                \
        if (Tweens::Slot* s = owner_->Get(slot_, generation_)) { body; } \
    return *this

Tween& Tween::SetEase(Ease ease, float overshoot, float period) { TWEEN_SETTER(s->ease = ease; s->overshoot = overshoot; s->period = period); }
// Advance tests the delay on each step, so setting one on a running tween pauses it for that long.
Tween& Tween::SetDelay(float seconds) { TWEEN_SETTER(s->delayLeft = std::max(0.0f, seconds)); }
Tween& Tween::SetLoops(int loops, LoopType type) { TWEEN_SETTER(s->loops = loops; s->loopType = type); }
Tween& Tween::SetSpeedBased(bool speedBased) { TWEEN_SETTER(s->speedBased = speedBased); }
Tween& Tween::SetUpdate(TweenClock clock) { TWEEN_SETTER(s->clock = clock); }
Tween& Tween::SetTarget(const void* target) { TWEEN_SETTER(s->target = target); }
Tween& Tween::OnUpdate(std::function<void()> cb) { TWEEN_SETTER(s->onUpdate = std::move(cb)); }
Tween& Tween::OnComplete(std::function<void()> cb) { TWEEN_SETTER(s->onComplete = std::move(cb)); }
#undef TWEEN_SETTER

Tween& Tween::ChangeEndValue(Vec3 newEnd, bool snapStartValue) {
    Tweens::Slot* s = owner_ ? owner_->Get(slot_, generation_) : nullptr;
    if (!s) return *this;
    s->to = newEnd;
    // Before its start the tween reads its start value itself.
    if (!s->started) return *this;
    // Take a linear Move from 0 to 10, halfway at 5, with a new end of 20. Snapping restarts at 5
    // with the full duration; otherwise progress stays and the value goes on from 10.
    if (snapStartValue) {
        if (s->transform) s->from = Read(s->kind, *s->transform);
        s->elapsed = 0;
    }
    s->change = s->to - s->from;
    return *this;
}

float Tween::Duration() const {
    const Tweens::Slot* s = owner_ ? owner_->Get(slot_, generation_) : nullptr;
    return s ? s->duration : 0;
}

float Tween::Elapsed() const {
    const Tweens::Slot* s = owner_ ? owner_->Get(slot_, generation_) : nullptr;
    return s ? s->elapsed : 0;
}

// ---- manager ----

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tweens::Slot* Tweens::Get(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    Slot& s = slots_[slot];
    return s.active && s.generation == generation ? &s : nullptr;
}

const Tweens::Slot* Tweens::Get(std::uint32_t slot, std::uint32_t generation) const {
    return const_cast<Tweens*>(this)->Get(slot, generation);
}

void Tweens::Reserve(std::size_t tweens) {
    slots_.reserve(tweens);
    free_.reserve(tweens);
    active_.reserve(tweens);
}

Tween Tweens::Make() {
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    Slot& s = slots_[index];
    std::uint32_t generation = s.generation + 1;
    s.setter = nullptr;
    s.onUpdate = nullptr;
    s.onComplete = nullptr;
    s = Slot{};
    s.generation = generation;
    s.active = true;
    active_.push_back(index);
    return Tween(this, index, generation);
}

// Has no target until SetTarget gives one, so Kill by target passes it over.
Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
    Tween h = Make();
    Slot& s = slots_[h.slot_];
    s.kind = TweenKind::Float;
    s.from = Vec3(from, 0, 0);
    s.to = Vec3(to, 0, 0);
    s.duration = duration;
    s.setter = std::move(setter);
    return h;
}

#define TRANSFORM_TWEEN(KIND, TO, DURATION) \
    Tween h = Make();                       \
    Slot& s = slots_[h.slot_];              \
    s.kind = KIND;                          \
    s.transform = &t;                       \
    s.target = &t;                          \
    s.to = TO;                              \
    s.duration = DURATION

Tween Tweens::Move(Transform& t, Vec3 to, float duration) { TRANSFORM_TWEEN(TweenKind::Move, to, duration); return h; }
Tween Tweens::LocalMove(Transform& t, Vec3 to, float duration) { TRANSFORM_TWEEN(TweenKind::LocalMove, to, duration); return h; }
Tween Tweens::Scale(Transform& t, Vec3 to, float duration) { TRANSFORM_TWEEN(TweenKind::Scale, to, duration); return h; }
Tween Tweens::Rotate(Transform& t, Vec3 to, float duration) {
    TRANSFORM_TWEEN(TweenKind::Rotate, to, duration);
    s.toRot = QuatFromEuler(to);
    return h;
}
Tween Tweens::LocalRotate(Transform& t, Vec3 to, float duration) {
    TRANSFORM_TWEEN(TweenKind::LocalRotate, to, duration);
    s.toRot = QuatFromEuler(to);
    return h;
}
// Linear because PunchWave shapes the motion; another ease would warp the timing of the swings.
Tween Tweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    TRANSFORM_TWEEN(TweenKind::PunchPosition, punch, duration);
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    s.snapping = snapping;
    s.ease = Ease::Linear;
    return h;
}
Tween Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    TRANSFORM_TWEEN(TweenKind::PunchScale, punch, duration);
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    s.ease = Ease::Linear;
    return h;
}
Tween Tweens::PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    TRANSFORM_TWEEN(TweenKind::PunchRotation, punch, duration);
    s.vibrato = vibrato;
    s.elasticity = elasticity;
    s.ease = Ease::Linear;
    return h;
}
Tween Tweens::Jump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
    TRANSFORM_TWEEN(TweenKind::Jump, end, duration);
    s.power = jumpPower;
    // With 0 the phase in Apply would stay 0 and the path would have no arc.
    s.numJumps = std::max(1, numJumps);
    s.ease = Ease::Linear;
    return h;
}
Tween Tweens::LocalJump(Transform& t, Vec3 end, float jumpPower, int numJumps, float duration) {
    TRANSFORM_TWEEN(TweenKind::LocalJump, end, duration);
    s.power = jumpPower;
    s.numJumps = std::max(1, numJumps);
    s.ease = Ease::Linear;
    return h;
}
#undef TRANSFORM_TWEEN

// The wait is the duration, not the start delay, so the callback is an ordinary completion: Kill
// with complete runs it at once, plain Kill drops it.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback) {
    Tween h = Make();
    Slot& s = slots_[h.slot_];
    s.kind = TweenKind::Delay;
    s.duration = std::max(0.0f, delay);
    s.ease = Ease::Linear;
    s.onComplete = std::move(callback);
    return h;
}

int Tweens::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would match all of them.
    if (!target) return 0;
    int n = 0;
    // Only the tweens running now: completions may start new ones on the same target.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& s = slots_[active_[i]];
        if (s.active && s.target == target) {
            Tween(this, active_[i], s.generation).Kill(complete);
            ++n;
        }
    }
    return n;
}

void Tweens::KillAll() {
    for (std::uint32_t i : active_) {
        slots_[i].active = false;
        ++slots_[i].generation;
    }
    // Outside a pass the list empties at once, so the kills and forgets of a scene's teardown
    // that follow look at nothing; a pass frees them behind itself.
    if (updating_) return;
    free_.insert(free_.end(), active_.begin(), active_.end());
    active_.clear();
}

// Drops tweens that would touch t, by transform or by target, without running callbacks. Their
// entries stay listed until the next Update.
void Tweens::Forget(const Transform& t) {
    for (std::uint32_t i : active_) {
        Slot& s = slots_[i];
        if (s.active && (s.transform == &t || s.target == &t)) {
            s.active = false;
            ++s.generation;
        }
    }
}

int Tweens::activeCount() const {
    int n = 0;
    for (std::uint32_t i : active_) n += slots_[i].active ? 1 : 0;
    return n;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    // One pass steps each tween and compacts the list behind it, keeping the start order and
    // freeing finished slots. Tweens started by callbacks during the pass are appended and step
    // from the next frame; one killed behind the pass is freed on the next.
    const std::size_t count = active_.size();
    std::size_t w = 0;
    // Makes KillAll leave active_ alone: the loops below still walk it and free its ended entries
    // themselves.
    updating_ = true;
    for (std::size_t r = 0; r < count; ++r) {
        const std::uint32_t index = active_[r];
        if (slots_[index].active) {
            try {
                Advance(index, slots_[index].clock == TweenClock::Realtime ? unscaledDeltaTime : deltaTime);
            } catch (const std::exception& e) {
                // A failing callback ends its own tween; the others and the frame go on.
                LogFailure("tween", "a tween's callback", e.what());
                // A throw from onComplete arrives with the slot already ended, so the generation
                // isn't raised again.
                if (slots_[index].active) {
                    slots_[index].active = false;
                    ++slots_[index].generation;
                }
            }
        }
        // w never passes r, so no unread entry is overwritten. The flag is read again since the
        // step may have ended the tween.
        if (slots_[index].active) active_[w++] = index;
        else free_.push_back(index);
    }
    // Entries appended meanwhile move down unstepped. An index freed above may show up here again,
    // reused by a callback.
    for (std::size_t r = count; r < active_.size(); ++r) {
        const std::uint32_t index = active_[r];
        if (slots_[index].active) active_[w++] = index;
        else free_.push_back(index);
    }
    active_.resize(w);
    updating_ = false;
}

void Tweens::Advance(std::uint32_t index, float dt) {
    Slot* s = &slots_[index];
    const std::uint32_t generation = s->generation;
    if (s->delayLeft > 0) {
        s->delayLeft -= dt;
        if (s->delayLeft > 0) return;
        // The part of the step beyond the delay: delay 0.1 and dt 0.25 leave 0.15 for the motion.
        dt = -s->delayLeft;
        s->delayLeft = 0;
    }
    if (!s->started) {
        s->started = true;
        if (s->transform) {
            // Read now rather than at creation, so the tween sets off from where the transform is
            // once the delay has passed.
            s->from = Read(s->kind, *s->transform);
            if (s->kind == TweenKind::Rotate) s->fromRot = s->transform->rotation();
            if (s->kind == TweenKind::LocalRotate) s->fromRot = s->transform->localRotation();
        }
        s->change = s->to - s->from;
        if (s->speedBased && s->duration > 0) {
            float distance = s->kind == TweenKind::Float ? std::abs(s->change.x) : glm::length(s->change);
            // From 2 to 12 at speed 5 takes 10 / 5 = 2 seconds.
            s->duration = distance / s->duration;
        }
    }
    for (;;) {
        s->elapsed += dt;
        dt = 0;
        bool loopEnded = s->elapsed >= s->duration;
        float t = s->duration > 0 ? std::min(s->elapsed / s->duration, 1.0f) : 1.0f;
        // Odd loops run the same curve back: t = 0.25 is eased as 0.75.
        bool backwards = s->loopType == LoopType::Yoyo && (s->loopsDone % 2 == 1);
        const float e = Evaluate(s->ease, backwards ? 1 - t : t, s->overshoot, s->period);
        // Float tweens are most of them: skip the dispatch over the transform kinds.
        if (s->kind == TweenKind::Float) {
            if (s->setter) s->setter(e == 1 ? s->to.x : s->from.x + s->change.x * e);
        } else {
            Apply(*s, e);
        }
        // Callbacks may start tweens (growing the table) or kill this one.
        s = &slots_[index];
        if (!s->active || s->generation != generation) return;
        if (s->onUpdate) {
            s->onUpdate();
            s = &slots_[index];
            if (!s->active || s->generation != generation) return;
        }
        // An update callback may have restarted the run (ChangeEndValue).
        if (!loopEnded || s->elapsed < s->duration) return;
        ++s->loopsDone;
        if (s->loops < 0 || s->loopsDone < s->loops) {
            dt = s->elapsed - s->duration;  // carry the overshoot into the next loop
            s->elapsed = 0;
            if (s->loopType == LoopType::Incremental) {
                // The next loop starts where this one ended: 0 to 10, then 10 to 20.
                s->from += s->change;
                s->to += s->change;
            }
            // Endless tweens keep only the remainder: with duration 0.1 a carry of 0.95 becomes
            // 0.05. Finite ones walk each loop, which Kill relies on to reach the last.
            if (dt > s->duration && s->duration > 0 && s->loops < 0) dt = std::fmod(dt, s->duration);
            // Ended exactly on the loop's edge: the next loop begins with the next step.
            if (dt <= 0) return;
            continue;
        }
        // Finished: free the slot before the completion, which may start a new tween.
        std::function<void()> done = std::move(s->onComplete);
        s->onComplete = nullptr;
        // Handles are dead from here, also inside done. The index reaches free_ only when Update
        // or KillAll drops it from active_.
        s->active = false;
        ++s->generation;
        if (done) done();
        return;
    }
}

void Tweens::Apply(Slot& s, float e) {
    switch (s.kind) {
        case TweenKind::Move: s.transform->SetPosition(Lerp(s.from, s.to, s.change, e)); break;
        case TweenKind::LocalMove: s.transform->SetLocalPosition(Lerp(s.from, s.to, s.change, e)); break;
        case TweenKind::Scale: s.transform->SetLocalScale(Lerp(s.from, s.to, s.change, e)); break;
        // slerp takes the shorter way round: a target 270 degrees away turns 90 the other way.
        case TweenKind::Rotate: s.transform->SetRotation(e == 1 ? s.toRot : glm::slerp(s.fromRot, s.toRot, e)); break;
        case TweenKind::LocalRotate: s.transform->SetLocalRotation(e == 1 ? s.toRot : glm::slerp(s.fromRot, s.toRot, e)); break;
        case TweenKind::PunchPosition: {
            Vec3 p = s.from + s.to * PunchWave(e, s.vibrato, s.elasticity);
            if (s.snapping) p = glm::round(p);
            s.transform->SetLocalPosition(p);
            break;
        }
        case TweenKind::PunchScale: s.transform->SetLocalScale(s.from + s.to * PunchWave(e, s.vibrato, s.elasticity)); break;
        case TweenKind::PunchRotation: s.transform->SetLocalEulerAngles(s.from + s.to * PunchWave(e, s.vibrato, s.elasticity)); break;
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vec3 p = Lerp(s.from, s.to, s.change, e);
            // Two jumps at e = 0.25 give phase 0.5, sin(pi / 2) = 1 and the full power on top of
            // the straight path; at e = 0.5 the fraction is 0 and the object touches down.
            float phase = e * static_cast<float>(s.numJumps);
            p.y += e >= 1 ? 0 : s.power * std::sin(std::numbers::pi_v<float> * (phase - std::floor(phase)));
            if (s.kind == TweenKind::Jump) s.transform->SetPosition(p);
            else s.transform->SetLocalPosition(p);
            break;
        }
        case TweenKind::Float:  // applied by Advance itself
        case TweenKind::Delay: break;
    }
}

}  // namespace engine
