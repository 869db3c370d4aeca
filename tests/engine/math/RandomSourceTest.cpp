/*
 * Checks the seeded random generator against fixed reference sequences, then checks ranges,
 * averages and geometric draws over thousands of samples. The seeds are constants, so even the
 * statistical checks give the same outcome on every run. Each test draws from one running
 * sequence, so adding or reordering draws changes the samples that its later checks see.
 */
#include "engine/math/RandomSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace engine {
namespace {

TEST(RandomSource, SequenceIsFixedForASeed) {
    // Reference outputs of splitmix64-seeded xoshiro128**, computed independently; a change here breaks
    // every recorded replay.
    struct Case {
        uint64_t seed;
        uint32_t first[4];
    };
    const Case cases[] = {{0, {0xdec9045du, 0x9a089d75u, 0xab77d362u, 0xc3e16405u}},
                          {42, {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u}}};
    for (const auto& c : cases) {
        RandomSource random(c.seed);
        for (uint32_t expected : c.first) EXPECT_EQ(random.NextUInt(), expected) << "seed " << c.seed;
    }

    // a and b share a seed and must agree draw by draw, while other needs to differ only once in
    // 100. SetSeed must then discard all earlier draws and match a new generator.
    RandomSource a(7), b(7), other(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float value = a.Value();
        ASSERT_EQ(value, b.Value());
        differs |= value != other.Value();
    }
    EXPECT_TRUE(differs);
    a.SetSeed(7);
    RandomSource fresh(7);
    EXPECT_EQ(a.Range(0, 1000000), fresh.Range(0, 1000000));
}

TEST(RandomSource, IntegerRangeExcludesTheMaximum) {
    RandomSource random(1);
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 3}, {-2, 2}, {2, 5}, {0, 1}, {INT_MIN, INT_MAX}, {-100, 1000000}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // Coverage is checked only for ranges of up to four values, which 3000 draws all but
        // surely fill. Widening to long long keeps INT_MAX - INT_MIN from overflowing int.
        if (c.max - static_cast<long long>(c.min) <= 4) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
        }
    }
    // An empty or reversed integer range returns its first argument, whereas the float version
    // below accepts reversed bounds.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(RandomSource, FloatDrawsStayInTheirRanges) {
    RandomSource random(2);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        const float ranged = random.Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
        const float reversed = random.Range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    // The mean of 10000 even draws typically strays from 0.5 by about 0.003, so 0.01 leaves room
    // for chance but not for a skewed generator.
    EXPECT_NEAR(sum / 10000, 0.5, 0.01);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomSource, GeometricDrawsAreInsideOrOnTheUnitShapes) {
    RandomSource random(3);
    Vector3 mean;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(inside.Magnitude(), 1.0f);
        mean += inside;
        ASSERT_LE(random.InsideUnitCircle().Magnitude(), 1.0f);
        ASSERT_NEAR(random.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const Quaternion q = random.RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_LT((mean / 5000).Magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
