/*
 * Checks the easing functions first as plain functions of progress from 0 to 1, then through
 * running tweens. A table drives the rules that hold for each listed ease, such as exact end
 * values, clamping and continuity, while single values pin the shape of a few. The tween tests
 * step a fixture by frames and compare positions, which shows how an ease or a curve scales the
 * way from start to target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    bool returnsToStart;  // Punch and Shake end where they began
};

// Kept by hand: an ease missing from this table is not covered by the endpoint test.
const EaseCase kEases[] = {
    {Ease::Linear, "Linear", false},
    {Ease::InQuad, "InQuad", false},
    {Ease::OutQuad, "OutQuad", false},
    {Ease::InOutQuad, "InOutQuad", false},
    {Ease::InCubic, "InCubic", false},
    {Ease::OutCubic, "OutCubic", false},
    {Ease::InOutCubic, "InOutCubic", false},
    {Ease::InQuart, "InQuart", false},
    {Ease::OutQuart, "OutQuart", false},
    {Ease::InOutQuart, "InOutQuart", false},
    {Ease::InQuint, "InQuint", false},
    {Ease::OutQuint, "OutQuint", false},
    {Ease::InOutQuint, "InOutQuint", false},
    {Ease::InSine, "InSine", false},
    {Ease::OutSine, "OutSine", false},
    {Ease::InOutSine, "InOutSine", false},
    {Ease::InExpo, "InExpo", false},
    {Ease::OutExpo, "OutExpo", false},
    {Ease::InOutExpo, "InOutExpo", false},
    {Ease::InCirc, "InCirc", false},
    {Ease::OutCirc, "OutCirc", false},
    {Ease::InOutCirc, "InOutCirc", false},
    {Ease::InBack, "InBack", false},
    {Ease::OutBack, "OutBack", false},
    {Ease::InOutBack, "InOutBack", false},
    {Ease::InElastic, "InElastic", false},
    {Ease::OutElastic, "OutElastic", false},
    {Ease::InOutElastic, "InOutElastic", false},
    {Ease::InBounce, "InBounce", false},
    {Ease::OutBounce, "OutBounce", false},
    {Ease::InOutBounce, "InOutBounce", false},
    {Ease::Punch, "Punch", true},
    {Ease::Shake, "Shake", true},
};

TEST(Ease, EndpointsOfEveryEase) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // Compared exactly, not nearly, so that a finished tween lands on its target without a
        // rounding residue.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), c.returnsToStart ? 0.0f : 1.0f);
        // Out of range and NaN clamp to the ends.
        EXPECT_EQ(EvaluateEase(c.ease, -2.0f), EvaluateEase(c.ease, 0.0f));
        EXPECT_EQ(EvaluateEase(c.ease, 3.0f), EvaluateEase(c.ease, 1.0f));
        // NaN fails every ordered comparison, so a clamp has to be written so that it falls to the
        // start.
        EXPECT_EQ(EvaluateEase(c.ease, NAN), 0.0f);
        // Continuous near the ends: no jump onto the exact end values.
        EXPECT_NEAR(EvaluateEase(c.ease, 1e-5f), EvaluateEase(c.ease, 0.0f), 0.01f);
        // The tolerance leaves room for steep ends: a circular ease has sqrt(1 - t * t) left to
        // go, about 0.0045 at this distance from 1.
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f - 1e-5f), EvaluateEase(c.ease, 1.0f), 0.01f);
    }
}

TEST(Ease, KnownMidpointsAndShapes) {
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, 0.25f), 0.25f);
    // Progress squared gives 0.5 * 0.5 = 0.25, and the Out form mirrors it to 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    // An exponential ease-out has 2^-5 left at half time, which gives about 0.969.
    EXPECT_GT(EvaluateEase(Ease::OutExpo, 0.5f), 0.95f);
    // Shake: kShakeOscillations swings either side of the start, fading.
    EXPECT_NEAR(EvaluateEase(Ease::Shake, 1.0f / 12.0f), std::sin(3.14159265f / 2.0f) * (11.0f / 12.0f),
                1e-5f);
    // Both Shake values fit sin(6 * pi * t) * (1 - t): here the sine is at -1 and the fade at
    // 0.75.
    EXPECT_NEAR(EvaluateEase(Ease::Shake, 0.25f), -0.75f, 1e-5f);
    // Punch: the first swing goes toward the target, later ones are smaller.
    EXPECT_NEAR(EvaluateEase(Ease::Punch, 0.1f), 0.81f, 1e-5f);
    // The absolute value is taken because a later swing may lie on the other side of the start.
    EXPECT_LT(std::fabs(EvaluateEase(Ease::Punch, 0.3f)), 0.81f);
}

class EaseOnTween : public TweenTest {};

// Two equal tweens differ only in their ease. At half time the default OutQuad gives 0.75 of the
// way, x = 3; the curve rises from 0 to 2 and so is already at 1, which puts the second object at
// x = 4.
TEST_F(EaseOnTween, DefaultIsOutQuadAndACurveReplacesIt) {
    GameObject& other = GameObject::Create("other");
    Tween::MoveX(t, 4.0f, 1.0f);
    Tween::MoveX(other.transform(), 4.0f, 1.0f).SetEase(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    Frame(2);  // t = 0.5
    EXPECT_FLOAT_EQ(t.Position().x, 4.0f * 0.75f);
    EXPECT_FLOAT_EQ(other.transform().Position().x, 4.0f);  // curve(0.5) = 1
}

TEST_F(EaseOnTween, ShakeEndsWhereItStarted) {
    t.SetPosition({1, 2, 3});
    float largest = 0.0f;
    Tween::Move(t, {1, 2, 4}, 1.0f).SetEase(Ease::Shake).SetOnUpdate([&](float) {
        // Reads the transform instead of the callback's argument, which also requires the position
        // to be written before the callback runs. The absolute value is needed because Shake
        // swings below the start too: at a quarter of the time z is 3 - 0.75 = 2.25.
        largest = std::fmax(largest, std::fabs(t.Position().z - 3.0f));
    });
    // Four frames of 0.25 s cover the whole second, so the last one evaluates the ease at its end.
    Frame(4);
    EXPECT_GT(largest, 0.0f);
    // The exact comparison works because Shake gives exactly 0 at the end, so nothing of the
    // offset toward z = 4 remains.
    EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine::test
