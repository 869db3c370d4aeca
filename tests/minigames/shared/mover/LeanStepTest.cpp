// The lean step's arithmetic against tables: the per-axis cap, the damping factor, the yaw rule's
// turn share and the goal rotation.

#include "minigames/shared/mover/LeanStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/MathAssertions.h"

namespace game {
namespace {

using engine::Vector3;

TEST(LeanStep, CapsZFirstThenXKeepingTheHorizontalDirection) {
    struct Case {
        Vector3 in, out;
    };
    const std::vector<Case> cases = {
        {{1000, 0, 2000}, {375, 0, 750}},
        {{2000, 0, 1000}, {750, 0, 375}},
        {{-2000, 0, -1000}, {-750, 0, -375}},
        {{500, 0, 2000}, {187.5f, 0, 750}},  // the x test then passes unchanged
        {{3000, 0, 1000}, {750, 0, 250}},    // x alone overflows
        {{-3000, 0, 900}, {-750, 0, 225}},   // negative x
        {{0, 0, -2000}, {0, 0, -750}},       // x 0 keeps 0
        {{0, 5000, 100}, {0, 5000, 100}},    // y is never capped
        {{100, -40, 200}, {100, -40, 200}},  // under the cap: unchanged
        {{750, 0, -750}, {750, 0, -750}},    // exactly the cap: unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.in.x << ", " << c.in.y << ", " << c.in.z);
        engine::test::ExpectNear(lean::CapVelocity(c.in, 750), c.out, 1e-3f);
    }
    engine::test::ExpectNear(lean::CapVelocity({2000, 0, 1000}, 1500), {1500, 0, 750}, 1e-3f);
}

TEST(LeanStep, DampenFactor) {
    EXPECT_EQ(lean::GetDampenFactor(-1, 0.02f), 1.0f);
    EXPECT_EQ(lean::GetDampenFactor(-0.001f, 0.02f), 1.0f);
    EXPECT_NEAR(lean::GetDampenFactor(10, 0.02f), 1 - std::exp(-0.2f), 1e-6f);
    EXPECT_NEAR(lean::GetDampenFactor(10, 0.02f), 0.1813f, 1e-4f);
    EXPECT_EQ(lean::GetDampenFactor(0, 0.02f), 0.0f);
}

TEST(LeanStep, YawRuleTurnShareGrowsWithTheMotionsHeadingFromTheUpAxis) {
    // RotationDampening d with 1 - e^(-d 0.02) = 0.1.
    const float tenth = -std::log(0.9f) / 0.02f;
    const auto heading = [](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return Vector3(std::sin(r), 0, std::cos(r));
    };
    struct Case {
        float motionHeading;
        Vector3 up;
        float rotationDampening;
        float share;
    };
    const std::vector<Case> cases = {
        {10, Vector3::up, tenth, 1.0f},
        {5, Vector3::up, tenth, 0.5f},
        {-5, Vector3::up, tenth, 0.5f},  // the sign does not matter
        {90, Vector3::up, tenth, 1.0f},  // clamped
        {0.5f, Vector3::up, -1, 0.5f},   // no damping: the heading in degrees itself
        {3, Vector3::up, -1, 1.0f},      // a degree or more turns all the way
        {0, Vector3::up, -1, 0.0f},      // straight ahead along +z: no turn
        {30, heading(25) + Vector3(0, 1, 0), -1, 1.0f},
        {27, Vector3(std::sin(0.4363f), 1, std::cos(0.4363f)), tenth, 0.2f},  // up leans toward 25 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "heading " << c.motionHeading << " damping " << c.rotationDampening);
        EXPECT_NEAR(lean::YawTurnFraction(heading(c.motionHeading), c.up, c.rotationDampening, 0.02f),
                    c.share, 2e-3f);
    }
}

TEST(LeanStep, GoalIsThePitchAndTheHeadingOfTheDirection) {
    EXPECT_TRUE(lean::IsZeroDelta({0, 0, 0}));
    EXPECT_TRUE(lean::IsZeroDelta({5e-6f, 0, 5e-6f}));
    EXPECT_FALSE(lean::IsZeroDelta({1e-4f, 0, 0}));

    EXPECT_NEAR(lean::HeadingOf({1, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(lean::HeadingOf({0, 0, -2}), 180, 1e-3f);
    EXPECT_NEAR(lean::HeadingOf({-1, 0, 1}), 315, 1e-3f);
    EXPECT_EQ(lean::HeadingOf({0, 0, 0}), 0.0f) << "the look rotation of a zero vector is the identity";

    EXPECT_LT(
        engine::Quaternion::Angle(lean::LeanGoal(-30, {1, 0, 0}), engine::Quaternion::Euler(-30, 90, 0)),
        0.01f);
    EXPECT_LT(
        engine::Quaternion::Angle(lean::LeanGoal(-260, {0, 0, 0}), engine::Quaternion::Euler(-260, 0, 0)),
        0.01f);
}

}  // namespace
}  // namespace game
