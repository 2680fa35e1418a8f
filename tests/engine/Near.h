/*
 * Gives the tests a check that passes when x, y and z each differ by at most eps.
 */
#pragma once
// Vector comparison with a tolerance, printing both vectors on failure.
#include <gtest/gtest.h>

#include "engine/Math.h"

inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float eps = 1e-4f) {
    // Judged per axis, not by distance, so vectors can pass at up to about 1.7 * eps apart. A NaN
    // fails.
    if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), engine::Vec3(eps)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << eps
                                         << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}
