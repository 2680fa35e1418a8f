/*
 * Turns linear progress into eased progress, and maps curve names to enum values and back.
 * Evaluate pins both ends, then picks a formula by curve; bounce and elastic go through two
 * helpers. Apart from the sine one, the in-out cases switch at t = 0.5 from the in shape to the
 * out shape, each at half scale. Both name lookups share one table indexed by enum value, and no
 * state is kept between calls.
 */
#include "engine/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. As d * d equals n, they join without a jump: at t = 1 / d
// the first gives 1 and the second 0.25 + 0.75.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, bool out) {
    // The decay stops at 2^-10, about 0.001, not at zero, so the ends are pinned. InOutElastic
    // does call this with t = 0, at its midpoint.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float p = period > 0 ? period : 0.3f;
    float a = amplitude;
    float s;
    // asin(1 / a) is undefined for a below 1, so a is raised to 1; p / 4 is what the other branch
    // gives for a = 1.
    if (a < 1) { a = 1; s = p / 4; }
    else s = p / (2 * kPi) * std::asin(1 / a);
    if (out) return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

// Must keep the order of the Ease enumerators, since the lookups below cast between index and enum
// value.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t, float s, float period) {
    // Without these, InExpo would start at 2^-10, and t outside 0..1 could give the circ curves a
    // negative square root.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1; return 1 - u * u * u * u; }
        case Ease::InOutQuart: { if (t < 0.5f) return 8 * t * t * t * t; float u = t - 1; return 1 - 8 * u * u * u * u; }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1; return 1 + u * u * u * u * u; }
        case Ease::InOutQuint: { if (t < 0.5f) return 16 * t * t * t * t * t; float u = t - 1; return 1 + 16 * u * u * u * u * u; }
        case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: { float u = t - 1; return std::sqrt(1 - u * u); }
        case Ease::InOutCirc: return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        // For elastic curves s is the amplitude, and the default overshoot stands for an amplitude
        // of 1.
        case Ease::InElastic: return Elastic(t, s == kDefaultOvershoot ? 1 : s, period, false);
        case Ease::OutElastic: return Elastic(t, s == kDefaultOvershoot ? 1 : s, period, true);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * Elastic(2 * t, s == kDefaultOvershoot ? 1 : s, period > 0 ? period : 0.45f, false)
                            : 0.5f * Elastic(2 * t - 1, s == kDefaultOvershoot ? 1 : s, period > 0 ? period : 0.45f, true) + 0.5f;
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: { float u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would halve the dip too. The factor makes
            // up for it: s = 1.70158 becomes about 2.595, and the dip stays near 0.1, as in
            // InBack.
            float s2 = s * 1.525f;
            if (t < 0.5f) { float u = 2 * t; return 0.5f * (u * u * ((s2 + 1) * u - s2)); }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        // The in curve is the out curve turned about its centre.
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

// Indexes without a range check, so ease must be a listed enumerator.
std::string_view EaseName(Ease ease) { return kNames[static_cast<std::size_t>(ease)]; }

}  // namespace engine
