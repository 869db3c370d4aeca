/*
 * Checks quaternions against rotations with known answers: Euler angles and their read-back, look
 * rotations, axis-angle, inverses and interpolation. Rotations are mostly compared by the angle
 * between them, so different angle triples or component signs for one rotation agree. Many
 * expected values are themselves built with Quaternion::Euler, so the first two tests, which fix
 * its read-back range and axis order, underpin the later ones.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

namespace engine {
namespace {

using test::ExpectNear;

// The tolerance is in degrees. Measuring the angle instead of comparing components lets q and -q
// pass as the same rotation.
void ExpectSameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-2f) {
    EXPECT_LT(Quaternion::Angle(actual, expected), degrees)
        << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w;
}

// readBack may differ from input and still describe the same rotation. For {120, 10, 20}, x
// becomes 180 - 120 = 60 while y and z each gain 180, which gives {60, 190, 200}.
struct EulerCase {
    Vector3 input;
    Vector3 readBack;
};

// Inputs already in the read-back range come back unchanged; others come back as the equivalent
// triple with x in [0, 90] or [270, 360); at x = 90 or 270 z folds into y.
const EulerCase kEulerCases[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{10, 20, 30}, {10, 20, 30}},
    {{45, 90, 180}, {45, 90, 180}},
    {{300, 200, 100}, {300, 200, 100}},
    {{359, 1, 359}, {359, 1, 359}},
    {{89, 45, 10}, {89, 45, 10}},
    {{-30, -45, -60}, {330, 315, 300}},
    {{0, 360, 720}, {0, 0, 0}},
    {{180, 0, 0}, {0, 180, 180}},
    {{120, 10, 20}, {60, 190, 200}},
    {{90, 30, 0}, {90, 30, 0}},
    {{90, 30, 20}, {90, 10, 0}},
    {{270, 30, 20}, {270, 50, 0}},
};

TEST(Quaternion, EulerRoundTripReadsBackInZeroTo360) {
    for (const auto& c : kEulerCases) {
        SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y << ", " << c.input.z);
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 angles = q.EulerAngles();
        // The range is checked on the raw values first, because DeltaAngle below treats 360 and 0
        // as equal and would hide a 360.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
        }
        // Compare angles on the circle so 359.9999 and 0 agree.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], c.readBack[axis]), 0, 2e-3f);
        ExpectSameRotation(Quaternion::Euler(angles), q);
    }
}

// With two axes set, the order decides the result. For {90, 90, 0}, x first takes forward to down,
// which the turn about y leaves alone; y first would end at right instead.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, v, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},  {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{0, 0, 90}, Vector3::up, Vector3::left},        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{90, 90, 0}, Vector3::forward, Vector3::down},   // x before y
        {{0, 90, 90}, Vector3::up, Vector3::forward},     // z before y
        {{90, 0, 90}, Vector3::right, Vector3::forward},  // z before x
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.v, c.expected);
    }
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward, up, expectedEuler;
    };
    const Case cases[] = {
        {Vector3::forward, Vector3::up, {0, 0, 0}},      {Vector3::right, Vector3::up, {0, 90, 0}},
        {Vector3::back, Vector3::up, {0, 180, 0}},       {Vector3(1, 0, 1), Vector3::up, {0, 45, 0}},
        {Vector3(0, 1, 1), Vector3::up, {315, 0, 0}},    {Vector3::forward, Vector3::right, {0, 0, 270}},
        {Vector3::down, Vector3::up, {90, 0, 0}},         // up parallel to forward
        {Vector3::zero, Vector3::up, {0, 0, 0}},          // zero forward gives the identity
        {Vector3(0, 0, 5), Vector3(0, 3, 1), {0, 0, 0}},  // lengths and a tilted up do not matter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
        ExpectSameRotation(Quaternion::LookRotation(c.forward, c.up), Quaternion::Euler(c.expectedEuler));
    }
    // The forward axis lands on the requested direction and up stays in the plane of forward and up.
    const Vector3 forward = Vector3(1, 2, -3).Normalized();
    // This up is not perpendicular to forward, so q's up cannot equal it. Right must be
    // perpendicular to both, so a zero dot product shows that q's up lies in their plane.
    const Quaternion q = Quaternion::LookRotation(forward, Vector3(0.2f, 1, 0));
    ExpectNear(q * Vector3::forward, forward);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3(0.2f, 1, 0)), 0, 1e-5f);
}

TEST(Quaternion, AngleAxisFromToAndInverse) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120, 1e-3f);
    ExpectNear(axis, Vector3::up);
    // The identity has no axis of its own, so right is the agreed answer, with an angle of exactly
    // 0.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);

    // Opposite directions are joined by a half turn about any perpendicular axis, so the test
    // checks where the first direction lands, not which rotation was picked. Both sides are
    // normalized because a rotation keeps length, as the pair up and up * 3 shows.
    const Vector3 directions[][2] = {{Vector3::forward, Vector3::right},
                                     {Vector3(1, 2, 3), Vector3(-2, 0, 1)},
                                     {Vector3::up, Vector3::down},
                                     {Vector3::right, Vector3::left},
                                     {Vector3::up, Vector3::up * 3}};
    for (const auto& d : directions) {
        ExpectNear(Quaternion::FromToRotation(d[0], d[1]) * d[0].Normalized(), d[1].Normalized());
    }

    const Quaternion q = Quaternion::Euler(20, 130, -40);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    const Vector3 v(3, -1, 2);
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
    // q and -q are the same rotation.
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0);
}

TEST(Quaternion, InterpolationTakesTheShortWayAndClamps) {
    // The two are 20 degrees apart through 0 and 340 the other way, so halfway is the identity;
    // the long way would give 180.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity);
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity);
    // t = 4 is clamped to 1 and ends on b, while SlerpUnclamped below takes t = 2 past its end,
    // from 30 to 60 degrees.
    ExpectSameRotation(Quaternion::Slerp(a, b, 4), b);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 1.0f / 3),
                       Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0, 30, 0), 2),
                       Quaternion::Euler(0, 60, 0));
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30),
                       Quaternion::Euler(0, 30, 0));
    // The allowed 45 degrees exceed the 20 that remain, so the turn stops on b.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 45), b);
    const Quaternion n = Quaternion(0, 0, 0, 3).Normalized();
    EXPECT_EQ(n, Quaternion::identity);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::identity);
}

}  // namespace
}  // namespace engine
