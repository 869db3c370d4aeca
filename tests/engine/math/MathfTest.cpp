#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct BinaryCase {
    float a, b, expected;
};

TEST(Mathf, DeltaAngleIsShortestSignedDifferenceInHalfOpenRange) {
    const BinaryCase cases[] = {{0, 180, 180},  {0, -180, 180}, {0, 540, 180},  {10, 350, -20}, {350, 10, 20},
                                {0, 190, -170}, {1080, 0, 0},   {-720, 45, 45}, {90, 90, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f);
    }
}

TEST(Mathf, RepeatAndPingPongWrap) {
    const BinaryCase repeat[] = {{3, 2.5f, 0.5f}, {-0.5f, 2, 1.5f}, {2, 2, 0}, {-2, 2, 0}, {7.25f, 1, 0.25f}};
    for (const auto& c : repeat) {
        SCOPED_TRACE(testing::Message() << "Repeat(" << c.a << ", " << c.b << ")");
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-6f);
    }
    const BinaryCase pingPong[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1},
                                   {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}};
    for (const auto& c : pingPong) {
        SCOPED_TRACE(testing::Message() << "PingPong(" << c.a << ", " << c.b << ")");
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-6f);
    }
}

TEST(Mathf, InverseLerpClampsAndIsZeroForEmptyRange) {
    struct Case {
        float a, b, v, expected;
    };
    const Case cases[] = {{2, 2, 5, 0},   {2, 2, 2, 0},   {0, 10, 5, 0.5f},
                          {0, 10, -5, 0}, {0, 10, 20, 1}, {10, 0, 2.5f, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.v);
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.v), c.expected);
    }
}

TEST(Mathf, RoundingRoundsHalvesToEvenAndSaturates) {
    const float halves[] = {0.5f, 1.5f, 2.5f, 3.5f, -0.5f, -1.5f, -2.5f, 2.4f, 2.6f, -2.6f};
    const int expected[] = {0, 2, 2, 4, 0, -2, -2, 2, 3, -3};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(halves[i]);
        EXPECT_EQ(Mathf::RoundToInt(halves[i]), expected[i]);
        EXPECT_EQ(Mathf::Round(halves[i]), static_cast<float>(expected[i]));
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, ScalarEdgeValues) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 7), 4.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_FALSE(Mathf::Approximately(1000.0f, 1000.01f));
}

TEST(Mathf, PerlinNoiseIsDeterministicBoundedAndSmooth) {
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 50; ++j) {
            const float x = i * 0.137f - 10.0f, y = j * 0.291f + 3.0f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f) << x << ", " << y;
            lowest = Mathf::Min(lowest, n);
            highest = Mathf::Max(highest, n);
        }
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
}

}  // namespace
}  // namespace engine
