#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "engine/math/Quaternion.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/TestWorld.h"

namespace engine::test {
namespace {

// A straight path 6 long in the path object's local x, with the path object moved to (10, 0, 0)
// and turned 90 degrees about y, so local x runs along world -z.
class FollowerTest : public ::testing::Test {
protected:
    TestWorld tw;
    GameObject& pathObject = GameObject::Create("path");
    SplineComputer& path = pathObject.AddComponent<SplineComputer>();
    GameObject& rider = GameObject::Create("rider");
    SplineFollower& follower = rider.AddComponent<SplineFollower>();

    void SetUp() override {
        pathObject.transform().SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
        path.SetPoints({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}});
        follower.SetSpline(&path);
    }
    Vector3 Position() const { return rider.transform().Position(); }
};

struct PercentCase {
    std::string name;
    double set;
    double percent;  // read back
    Vector3 position;
};

void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.name;
}

class FollowerPercent : public FollowerTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(FollowerPercent, PlacesAtTheClampedFractionAtOnce) {
    const PercentCase& c = GetParam();
    follower.SetPercent(c.set);
    EXPECT_DOUBLE_EQ(follower.Percent(), c.percent);
    ExpectNear(Position(), c.position, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowerPercent,
    ::testing::Values(PercentCase{"Start", 0.0, 0.0, {10, 0, 0}}, PercentCase{"End", 1.0, 1.0, {10, 0, -6}},
                      PercentCase{"Half", 0.5, 0.5, {10, 0, -3}},
                      PercentCase{"Quarter", 0.25, 0.25, {10, 0, -1.5f}},
                      PercentCase{"BelowStart", -1.0 / 15.0, 0.0, {10, 0, 0}},
                      PercentCase{"FarBelow", -40.0, 0.0, {10, 0, 0}},
                      PercentCase{"AboveEnd", 1.0 + 1.0 / 15.0, 1.0, {10, 0, -6}},
                      PercentCase{"Infinite", std::numeric_limits<double>::infinity(), 1.0, {10, 0, -6}}),
    [](const ::testing::TestParamInfo<PercentCase>& info) { return info.param.name; });

TEST_F(FollowerTest, NaNIsIgnored) {
    follower.SetPercent(0.5);
    log::LogCapture capture;
    follower.SetPercent(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(follower.Percent(), 0.5);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "NaN"));
}

TEST_F(FollowerTest, FacesAlongTheTangentWithWorldUp) {
    // A curve in the xz plane: forward must follow the direction of travel, which we measure
    // from the positions themselves.
    path.SetPoints({{0, 0, 0}, {2, 0, 1}, {3, 0, 4}, {6, 0, 5}});
    for (double f : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        const double a = f > 0.99 ? f - 1e-3 : f, b = f > 0.99 ? f : f + 1e-3;
        const Vector3 travel = (path.EvaluatePosition(b) - path.EvaluatePosition(a)).Normalized();
        follower.SetPercent(f);
        ExpectNear(rider.transform().Forward(), travel, 5e-3f);
        ExpectNear(rider.transform().Up(), Vector3::up, 1e-5f);
    }

    // A vertical path: forward points up, the shortest turn from world forward.
    path.SetPoints({{0, 0, 0}, {0, 4, 0}});
    pathObject.transform().SetRotation(Quaternion::identity);
    follower.SetPercent(0.5);
    ExpectNear(rider.transform().Forward(), Vector3::up, 1e-5f);
    ExpectNear(rider.transform().Right(), Vector3::right, 1e-5f);
}

TEST_F(FollowerTest, OffsetIsInThePlacedFrame) {
    follower.SetPercent(0.5);
    follower.SetOffset({1, 2, 0});
    // Travel is world -z, so the path's right is world -x.
    ExpectNear(Position(), {9, 2, -3}, 1e-4f);
}

TEST_F(FollowerTest, FollowsThePathWhenItMovesOrChanges) {
    follower.SetPercent(0.5);
    // Nothing changed: a frame leaves the rider where another script put it.
    rider.transform().SetPosition({0, 7, 0});
    tw.Step();
    ExpectNear(Position(), {0, 7, 0});

    pathObject.transform().SetPosition({10, 3, 0});
    tw.Step();
    ExpectNear(Position(), {10, 3, -3}, 1e-4f);

    path.SetPoints({{0, 0, 0}, {2, 0, 0}});
    tw.Step();
    ExpectNear(Position(), {10, 3, -1}, 1e-4f);
}

TEST_F(FollowerTest, WithoutAPathTheFractionIsKept) {
    follower.SetPercent(0.5);
    Object::DestroyImmediate(pathObject);
    follower.SetPercent(0.75);
    tw.Step();
    EXPECT_EQ(follower.GetSpline(), nullptr);
    EXPECT_DOUBLE_EQ(follower.Percent(), 0.75);
    ExpectNear(Position(), {10, 0, -3}, 1e-4f);
}

}  // namespace
}  // namespace engine::test
