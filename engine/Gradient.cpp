/*
 * Samples colour and alpha as two separate key tracks at the same clamped time, then joins them
 * into one colour.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    // The searches below rely on ascending times. Two keys at one time make a hard step: exactly
    // there the earlier key counts, just after it the later one.
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            float f = span > 0 ? (t - a.time) / span : 1.0f;
            return get(a) + (get(b) - get(a)) * f;
        }
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    time = std::clamp(time, 0.0f, 1.0f);
    Color c = Sample(colorKeys, time, Color::White(), [](const ColorKey& k) { return k.color; });
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
