#pragma once
// The one shared random generator of a run. Seeded once at start (the seed is logged so a run
// can be replayed); tests seed it themselves.
#include <cstdint>

#include "engine/Math.h"

namespace engine::Random {

void Seed(std::uint64_t seed);
std::uint64_t CurrentSeed();
// The draw that comes next, left in place: it stands for everything drawn so far, in a
// fingerprint of a run.
std::uint64_t PeekNext();

// Uniform in the closed range [min, max].
float Range(float min, float max);
// Uniform in the half-open range [min, max); returns min when max <= min.
int Range(int min, int max);
// Uniform in [0, 1].
float Value();
// A point inside the unit sphere.
Vec3 InsideUnitSphere();

}  // namespace engine::Random
