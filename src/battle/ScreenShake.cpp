/*
 * Compares each base's health with the previous frame's, starts a shake on a fall or a large loss,
 * and writes the current offset to the camera. One shake runs at a time, described by its
 * amplitude, duration and elapsed time.
 */
#include "battle/ScreenShake.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "units/Unit.h"

namespace {
constexpr float kWobble = 47;  // radians per second of the faster axis; the other runs at 0.77 of it
}

// Strength falls with the square of the time left: amplitude 0.12 over 0.25 seconds is down to
// 0.03 halfway through.
engine::Vec2 ScreenShake::OffsetAt(float amplitude, float duration, float elapsed) {
    if (duration <= 0 || elapsed >= duration || elapsed < 0) return engine::Vec2(0);
    const float left = 1 - elapsed / duration;
    const float a = amplitude * left * left;  // dies away quickly
    return {a * std::sin(kWobble * elapsed), a * std::cos(kWobble * 0.77f * elapsed)};
}

void ScreenShake::Shake(float amplitude, float duration) {
    const float left = elapsed_ < duration_ ? 1 - elapsed_ / duration_ : 0;
    // Compares against what remains of the running shake. A fall of 0.35 over 0.7 seconds still
    // has 0.224 after 0.14 seconds, so a hit of 0.12 is ignored then.
    if (amplitude < amplitude_ * left * left) return;
    amplitude_ = amplitude;
    duration_ = duration;
    elapsed_ = 0;
}

void ScreenShake::Start() {
    watched_.clear();
    // Null bases get an entry too, keeping both lists aligned by index.
    for (const Unit* base : bases) watched_.push_back({base ? base->currentHealth : 0, base && base->Killed});
}

void ScreenShake::LateUpdate() {
    for (std::size_t i = 0; i < bases.size() && i < watched_.size(); ++i) {
        const Unit* base = bases[i];
        if (!base) continue;
        Watched& seen = watched_[i];
        const int lost = seen.health - base->currentHealth;
        if (base->Killed && !seen.killed) Shake(fallAmplitude, fallDuration);
        else if (base->maxHealth > 0 && lost >= hardHitShare * static_cast<float>(base->maxHealth)) Shake(hitAmplitude, hitDuration);
        seen = {base->currentHealth, base->Killed};
    }
    if (!target) return;
    elapsed_ += scene().time.unscaledDeltaTime;
    const engine::Vec2 offset = OffsetAt(amplitude_, duration_, elapsed_);
    const engine::Transform& t = target->transform();
    target->drawOffset = t.right() * offset.x + t.up() * offset.y;
}
