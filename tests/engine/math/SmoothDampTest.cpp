#include "engine/math/SmoothDamp.h"

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

constexpr float kInf = Mathf::Infinity;

struct StepCase {
    float current, target, velocity, smoothTime, maxSpeed, deltaTime;
    float expectedValue, expectedVelocity;
    bool scalarOnly = false;  // the scalar stop rule also fires at the target; the vector one does not
};

// Expected values worked out by hand from the formula (omega = 2 / T, the cubic e, the stop rule).
const StepCase kSteps[] = {
    {0, 10, 0, 1, kInf, 0.1f, 0.1726341f, 3.275789f},
    {0, 10, 0, 1, 2, 0.1f, 0.03452681f, 0.6551577f},  // change limited to maxSpeed * T = 2
    {5, -5, 1, 0.3f, kInf, 1.0f / 60, 4.958996f, -5.83386f},
    {0, 10, 0, 0, kInf, 0.02f, 9.999735f, 5.291985f},  // T floored at 0.0001
    {0, 1, 100, 0.1f, kInf, 0.1f, 1, 0},               // would pass the target: stops on it
    {2, 2, -1, 0.5f, kInf, 0.1f, 2, 0, true},          // at the target moving away: stops
    {3, 3, 0, 0.5f, kInf, 0, 3, 0},                    // dt = 0 at the target: no NaN
};

TEST(SmoothDamp, ScalarStepMatchesHandComputedValues) {
    for (const auto& c : kSteps) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " v " << c.velocity << " T "
                                        << c.smoothTime << " max " << c.maxSpeed << " dt " << c.deltaTime);
        float velocity = c.velocity;
        EXPECT_NEAR(Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime),
                    c.expectedValue, 1e-4f);
        EXPECT_NEAR(velocity, c.expectedVelocity, 1e-4f);
    }
}

TEST(SmoothDamp, VectorStepAlongAnAxisMatchesScalarAndOffAxisStaysZero) {
    for (const auto& c : kSteps) {
        if (c.scalarOnly) continue;
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        Vector3 velocity(0, c.velocity, 0);
        const Vector3 out = Vector3::SmoothDamp(Vector3(7, c.current, -1), Vector3(7, c.target, -1), velocity,
                                                c.smoothTime, c.maxSpeed, c.deltaTime);
        EXPECT_NEAR(out.y, c.expectedValue, 1e-4f);
        EXPECT_NEAR(velocity.y, c.expectedVelocity, 1e-4f);
        EXPECT_FLOAT_EQ(out.x, 7);
        EXPECT_FLOAT_EQ(out.z, -1);
        EXPECT_EQ(velocity.x, 0);
    }
}

TEST(SmoothDamp, RepeatedStepsConvergeWithoutPassingTheTarget) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 10; ++i)
        value = Mathf::SmoothDamp(value, 1, velocity, 0.075f, Mathf::Infinity, 1.0f / 60);
    EXPECT_NEAR(value, 0.9361717f, 1e-5f);
    EXPECT_NEAR(velocity, 1.389459f, 1e-4f);
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 1, velocity, 0.075f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-5f);
}

TEST(SmoothDamp, VectorOvershootIsJudgedOnTheWholeVector) {
    // Moving fast along x past the target, while y still approaches: the whole step stops on the target.
    Vector2 velocity(100, 0);
    const Vector2 out =
        Vector2::SmoothDamp(Vector2(0, 0), Vector2(1, 0.5f), velocity, 0.1f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(out, Vector2(1, 0.5f));
    EXPECT_EQ(velocity, Vector2::zero);

    // Sitting on the target with a velocity is not a pass: the vector moves off and comes back.
    Vector3 drift(0, 0, -1);
    EXPECT_LT(Vector3::SmoothDamp(Vector3::one, Vector3::one, drift, 0.5f, Mathf::Infinity, 0.1f).z, 1.0f);

    // The speed limit caps the length of the change, not each axis.
    Vector3 v3;
    const Vector3 limited = Vector3::SmoothDamp(Vector3::zero, Vector3(30, 40, 0), v3, 1, 1, 1e-6f);
    Vector3 unlimitedVelocity;
    const Vector3 scaled = Vector3::SmoothDamp(Vector3::zero, Vector3(0.6f, 0.8f, 0), unlimitedVelocity, 1,
                                               Mathf::Infinity, 1e-6f);
    EXPECT_TRUE(Vector3::Approximately(limited, scaled, 1e-6f));
}

TEST(SmoothDamp, AngleGoesTheShortWayAround) {
    float velocity = 0;
    const float out = Mathf::SmoothDampAngle(350, 10, velocity, 1, Mathf::Infinity, 0.1f);
    float reference = 0;
    EXPECT_NEAR(out, Mathf::SmoothDamp(350, 370, reference, 1, Mathf::Infinity, 0.1f), 1e-4f);
    EXPECT_GT(out, 350.0f);
    EXPECT_FLOAT_EQ(velocity, reference);
}

}  // namespace
}  // namespace engine
