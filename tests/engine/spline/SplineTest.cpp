#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"
#include "tests/support/MathAssertions.h"

namespace engine::test {
namespace {

// Straight, unevenly spaced: a spline parametrised per segment would put 0.5 at x = 3 only by
// accident of symmetry and 0.25 at x = 1 (the end of the first segment), not 1.5.
const std::vector<Vector3> kStraight{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}};

// Points evenly spaced on a circle in the xz plane, counter-clockwise seen from above.
std::vector<Vector3> Circle(int count, float radius) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
    }
    return points;
}

Vector3 OnCircle(double fraction, float radius) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(fraction);
    return {radius * std::cos(a), 0, radius * std::sin(a)};
}

struct ArcCase {
    std::string name;
    std::vector<Vector3> points;
    bool closed;
    double percent;
    Vector3 expected;
    float tolerance;
};

void PrintTo(const ArcCase& c, std::ostream* os) {
    *os << c.name;
}

class SplineArcLength : public ::testing::TestWithParam<ArcCase> {};

TEST_P(SplineArcLength, FractionIsAFractionOfTheLength) {
    const ArcCase& c = GetParam();
    const Spline spline(c.points, c.closed);
    ExpectNear(spline.Evaluate(c.percent), c.expected, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplineArcLength,
    ::testing::Values(ArcCase{"StraightStart", kStraight, false, 0.0, {0, 0, 0}, 1e-5f},
                      ArcCase{"StraightTenth", kStraight, false, 0.1, {0.6f, 0, 0}, 1e-4f},
                      ArcCase{"StraightQuarter", kStraight, false, 0.25, {1.5f, 0, 0}, 1e-4f},
                      ArcCase{"StraightHalf", kStraight, false, 0.5, {3, 0, 0}, 1e-4f},
                      ArcCase{"StraightNinetenths", kStraight, false, 0.9, {5.4f, 0, 0}, 1e-4f},
                      ArcCase{"StraightEnd", kStraight, false, 1.0, {6, 0, 0}, 1e-5f},
                      ArcCase{"StraightBelow", kStraight, false, -3.0, {0, 0, 0}, 1e-5f},
                      ArcCase{"StraightAbove", kStraight, false, 7.0, {6, 0, 0}, 1e-5f},
                      // A closed ring through 24 points follows the circle closely, so a fraction
                      // of its length is that fraction of the turn.
                      ArcCase{"CircleNearEighth", Circle(24, 2), true, 0.13, OnCircle(0.13, 2), 1e-3f},
                      ArcCase{"CircleThreeTenths", Circle(24, 2), true, 0.3, OnCircle(0.3, 2), 1e-3f},
                      ArcCase{"CircleSeventyOne", Circle(24, 2), true, 0.71, OnCircle(0.71, 2), 1e-3f},
                      ArcCase{"CircleEnd", Circle(24, 2), true, 1.0, {2, 0, 0}, 1e-5f},
                      // A symmetric arch: halfway along is its apex.
                      ArcCase{"ArchHalf", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, false, 0.5, {1, 1, 0}, 1e-4f}),
    [](const ::testing::TestParamInfo<ArcCase>& info) { return info.param.name; });

TEST(Spline, EqualFractionsOfACurvedPathAreEqualDistancesAlongIt) {
    // An uneven curved path: measure each tenth by a fine polyline through Evaluate.
    const Spline spline({{0, 0, 0}, {1, 0, 2}, {4, 0, 2.5f}, {5, 0, 0}, {9, 0, -1}});
    std::vector<double> tenths;
    for (int k = 0; k < 10; ++k) {
        double length = 0;
        for (int i = 0; i < 200; ++i) {
            const double a = (k + i / 200.0) / 10.0, b = (k + (i + 1) / 200.0) / 10.0;
            length += Vector3::Distance(spline.Evaluate(a), spline.Evaluate(b));
        }
        tenths.push_back(length);
    }
    for (double length : tenths) EXPECT_NEAR(length, spline.Length() / 10.0, 2e-3 * spline.Length());
}

TEST(Spline, LengthMatchesTheShape) {
    EXPECT_NEAR(Spline(kStraight).Length(), 6.0f, 1e-4f);
    EXPECT_NEAR(Spline(Circle(12, 2), true).Length(), 4.0f * Mathf::PI, 0.02f);
    // Open, the ring stops at its last point, one twelfth short.
    EXPECT_NEAR(Spline(Circle(12, 2), false).Length(), 4.0f * Mathf::PI * 11.0f / 12.0f, 0.05f);
}

TEST(Spline, TangentIsTheUnitDirectionOfTravel) {
    ExpectNear(Spline(kStraight).Tangent(0.3), Vector3::right);
    const Spline ring(Circle(12, 2), true);
    for (double f : {0.0, 0.25, 0.6}) {
        const Vector3 expected = (OnCircle(f + 1e-4, 2) - OnCircle(f - 1e-4, 2)).Normalized();
        ExpectNear(ring.Tangent(f), expected, 0.02f);
    }
}

TEST(Spline, DegenerateAndBadPoints) {
    EXPECT_EQ(Spline().Evaluate(0.5), Vector3::zero);
    EXPECT_EQ(Spline().Tangent(0.5), Vector3::zero);
    const Spline single({{1, 2, 3}, {1, 2, 3}});  // repeated point: one point
    EXPECT_EQ(single.Evaluate(0.7), Vector3(1, 2, 3));
    EXPECT_EQ(single.Length(), 0.0f);
    EXPECT_EQ(single.Tangent(0.7), Vector3::zero);

    // Repeats inside a path do not bend or stall it.
    const Spline repeated({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}});
    ExpectNear(repeated.Evaluate(0.25), {1.5f, 0, 0}, 1e-4f);
    EXPECT_EQ(repeated.Points().size(), 5u);

    log::LogCapture capture;
    Spline spline(kStraight);
    EXPECT_FALSE(spline.SetPoints({{0, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}}));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "point 1 is not finite"));
    EXPECT_EQ(spline.Points(), kStraight);
    ExpectNear(spline.Evaluate(std::numeric_limits<double>::quiet_NaN()), {0, 0, 0});
}

}  // namespace
}  // namespace engine::test
