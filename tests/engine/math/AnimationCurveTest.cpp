#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesAtBetweenAndOutsideKeys) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time, expected;
    };
    const AnimationCurve hill{Keyframe(0, 0), Keyframe(1, 2), Keyframe(2, 0)};
    const AnimationCurve sloped{Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)};
    const Case cases[] = {
        {"empty", AnimationCurve(), 0.5f, 0},
        {"one key", AnimationCurve{Keyframe(3, 7)}, -10, 7},
        {"one key", AnimationCurve{Keyframe(3, 7)}, 10, 7},
        {"ease", AnimationCurve::EaseInOut(0, 0, 1, 1), -1, 0},
        {"ease", AnimationCurve::EaseInOut(0, 0, 1, 1), 0, 0},
        {"ease", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease", AnimationCurve::EaseInOut(0, 0, 1, 1), 1, 1},
        {"ease", AnimationCurve::EaseInOut(0, 0, 1, 1), 2, 1},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4), 5, 4},
        {"linear reversed", AnimationCurve::Linear(1, 10, 3, 0), 2.5f, 2.5f},
        {"hill", hill, 1, 2},
        {"hill", hill, 0.5f, 1},
        {"hill", hill, 1.5f, 1},
        {"hill", hill, 3, 0},
        // h10 * dt * m0 with s = 0.5: 0.125 * 2 = 0.25 above the flat ease value 0.5.
        {"out tangent", sloped, 0.5f, 0.75f},
        {"step", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5)}, 0.99f, 1},
        {"step", AnimationCurve{Keyframe(0, 1, 0, inf), Keyframe(1, 5)}, 1, 5},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.3f, 3},
        {"nan time", AnimationCurve::Linear(0, 2, 1, 4), std::nanf(""), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.time);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, KeysStaySortedAndDuplicatesAreRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[2], Keyframe(1, 10));

    curve.SetKeys({Keyframe(2, 1), Keyframe(0, 3)});
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.Evaluate(-1), 3);

    EXPECT_EQ(AnimationCurve::Linear(2, 5, 2, 9).length(), 1);
    EXPECT_THROW(curve.AddKey(std::nanf(""), 1), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({Keyframe(std::nanf(""), 1)}), std::invalid_argument);
    EXPECT_EQ(curve.length(), 2);
}

}  // namespace
}  // namespace engine
