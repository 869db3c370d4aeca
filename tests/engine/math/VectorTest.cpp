/*
 * Checks vector arithmetic on small hand-worked cases: products, angles, projections,
 * interpolation, conversions and indexing. Results that must be exact, such as fallbacks and
 * clamped end points, use EXPECT_EQ, while results that go through roots or trigonometry are
 * compared with a tolerance. Many cases feed in zero, parallel or opposite vectors, where the
 * plain formula has no answer and the fallback is part of the contract.
 */
#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include <stdexcept>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using test::ExpectNear;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    struct Case {
        Vector3 a, b, expected;
    };
    // Swapping the operands flips the sign, so up and right give back. Lengths multiply, 2 * 3 =
    // 6, and parallel vectors give zero.
    const Case cases[] = {{Vector3::right, Vector3::up, Vector3::forward},
                          {Vector3::up, Vector3::forward, Vector3::right},
                          {Vector3::forward, Vector3::right, Vector3::up},
                          {Vector3::up, Vector3::right, Vector3::back},
                          {Vector3(2, 0, 0), Vector3(0, 3, 0), Vector3(0, 0, 6)},
                          {Vector3(1, 2, 3), Vector3(1, 2, 3), Vector3::zero}};
    for (const auto& c : cases) EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
}

TEST(Vector3, AnglesAreUnsignedOrSignedByAxisInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::right, 90, 90},     {Vector3::forward, Vector3::left, 90, -90},
        {Vector3::forward, Vector3::back, 180, 180},    {Vector3::forward, Vector3(1, 0, 1), 45, 45},
        {Vector3::forward, Vector3::forward * 5, 0, 0}, {Vector3::zero, Vector3::right, 0, 0}};
    // Angle stays within 0 to 180, so left and right both read 90 and only SignedAngle tells them
    // apart. An exact half turn has no natural sign and is expected as +180; a zero vector gives
    // 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y << ", " << c.to.z);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up), c.signedAboutUp, 1e-3f);
    }
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90, 1e-3f);
}

TEST(Vector3, DegenerateInputsGiveDocumentedFallbacks) {
    // A length of 1e-6 counts as too short to have a direction, so the result is zero rather than
    // a unit vector made from rounding noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::zero);
    ExpectNear(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
    // Projecting on a zero vector gives zero, and a zero plane normal removes nothing, so the two
    // results still add up to the input.
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::zero), Vector3(1, 2, 3));
    ExpectNear(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(0, 2, 0));
    ExpectNear(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 5, 0)), Vector3(1, 0, 3));
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 2), 5), Vector3(0, 0, 2));
    ExpectNear(Vector3::MoveTowards(Vector3::zero, Vector3(0, 0, 2), 0.5f), Vector3(0, 0, 0.5f));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 3), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 3), Vector3(3, 3, 3));
}

TEST(Vector3, ApproximatelyUsesTheDistanceTolerance) {
    // The default tolerance is 1e-5, bracketed here from both sides. The inequality operator has
    // no such slack: a difference of 1e-6 already counts.
    EXPECT_TRUE(Vector3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3 + 0.9e-5f)));
    EXPECT_FALSE(Vector3::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3 + 1.1e-5f)));
    EXPECT_TRUE(Vector2::Approximately(Vector2(1, 2), Vector2(1.05f, 2), 0.1f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3 + 1e-6f));
}

TEST(Vector3, SlerpTurnsDirectionAndLerpsLength) {
    // Direction and length are handled apart: halfway from right to forward is 45 degrees, and
    // halfway from 2 to 4 is 3.
    ExpectNear(Vector3::Slerp(Vector3::right * 2, Vector3::forward * 4, 0.5f),
               Vector3(1, 0, 1).Normalized() * 3, 1e-4f);
    // Opposite vectors do not fix a plane to turn in, so only the length and the right angle to
    // the start are checked.
    const Vector3 halfTurn = Vector3::Slerp(Vector3::right, Vector3::left, 0.5f);
    EXPECT_NEAR(halfTurn.Magnitude(), 1, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(halfTurn, Vector3::right), 0, 1e-5f);
    ExpectNear(Vector3::Slerp(Vector3::zero, Vector3::up, 0.25f), Vector3(0, 0.25f, 0));
    ExpectNear(Vector3::Slerp(Vector3::up, Vector3::right, 7), Vector3::right);
}

TEST(Vector3, ConversionsAndIndexing) {
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(Vector3(Vector2(4, 5)), Vector3(4, 5, 0));
    EXPECT_EQ(Vector2::FromXY(v), Vector2(1, 2));
    EXPECT_EQ(Vector2::FromXZ(v), Vector2(1, 3));
    EXPECT_EQ(Vector4(v, 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector3::FromXYZ(Vector4(1, 2, 3, 9)), v);
    EXPECT_EQ(v[2], 3);
    // A bad index throws instead of reading past the components; the cast to void marks the result
    // as unused on purpose.
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
    EXPECT_THROW((void)Vector4()[4], std::out_of_range);
    Vector3 w = v;
    w[0] = 9;
    w += Vector3::one;
    EXPECT_EQ(w, Vector3(10, 3, 4));
    EXPECT_EQ(-w / 2, Vector3(-5, -1.5f, -2));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2, 0, -1)), Vector3(2, 0, -3));
    EXPECT_EQ(Vector3::Min(v, Vector3(0, 5, 3)), Vector3(0, 2, 3));
    EXPECT_EQ(Vector3::Max(v, Vector3(0, 5, 3)), Vector3(1, 5, 3));
}

}  // namespace
}  // namespace engine
