#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace engine::Random {
namespace {

struct State {
    std::uint64_t seed = 1;
    std::mt19937_64 engine{1};
};

State& state() {
    static State s;
    return s;
}

// Own conversions instead of std::uniform_*_distribution: their results differ between
// standard libraries, and a replay must not.
double Unit53() { return static_cast<double>(state().engine() >> 11) * (1.0 / 9007199254740991.0); }

}  // namespace

void Seed(std::uint64_t seed) {
    state().seed = seed;
    state().engine.seed(seed);
}

std::uint64_t CurrentSeed() { return state().seed; }

std::uint64_t PeekNext() {
    std::mt19937_64 copy = state().engine;
    return copy();
}

float Value() { return static_cast<float>(Unit53()); }

float Range(float min, float max) {
    // One rounding, in double, then a clamp: min + float(u * span) can land past max.
    double v = min + Unit53() * (static_cast<double>(max) - min);
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

int Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(state().engine() % span));
}

Vec3 InsideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine::Random
