/*
 * Compares member by member with EXPECT_NEAR, so one call reports every component that differs and
 * the test goes on after a failure.
 */
#pragma once
// Component-wise near-equality checks for the engine's math types.

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::test {

// The tolerance is absolute, not relative: near 1000 adjacent floats lie about 6e-5 apart, so the
// default then accepts only equal values.
inline void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

inline void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

inline void ExpectNear(Color actual, Color expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

}  // namespace engine::test
