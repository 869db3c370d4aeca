#include <gtest/gtest.h>

#include "tests/support/MathAssertions.h"

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

using test::ExpectNear;

TEST(Plane, RaycastHitsParallelAndBackward) {
    struct Case {
        Plane plane;
        Ray ray;
        bool hit;
        float enter;
    };
    const Plane ground(Vector3::up, Vector3::zero);
    const Plane raised(Vector3(0, 3, 0), Vector3(7, 2, -4));
    const Case cases[] = {
        {ground, Ray(Vector3(0, 5, 0), Vector3::down), true, 5},
        {ground, Ray(Vector3(0, -2, 0), Vector3::up), true, 2},                // from behind the normal
        {ground, Ray(Vector3(0, 1, 0), Vector3(1, -1, 0)), true, 1.4142135f},  // oblique
        {ground, Ray(Vector3(0, 5, 0), Vector3::right), false, 0},             // parallel
        {ground, Ray(Vector3(0, 0, 0), Vector3::forward), false, 0},           // parallel, in the plane
        {ground, Ray(Vector3(0, 5, 0), Vector3::up), false, -5},               // pointing away
        {raised, Ray(Vector3::zero, Vector3(0, 10, 0)), true, 2},
        {raised, Ray(Vector3(0, 2, 0), Vector3::up), false, 0},  // starts on the plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "origin y " << c.ray.origin.y << " dir " << c.ray.direction.x
                                        << ", " << c.ray.direction.y);
        float enter = 123;
        EXPECT_EQ(c.plane.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
}

TEST(Plane, DistancesSidesAndConstruction) {
    const Plane raised(Vector3(0, 3, 0), Vector3(7, 2, -4));
    EXPECT_EQ(raised.normal, Vector3::up);
    EXPECT_EQ(raised.distance, -2);
    EXPECT_EQ(raised.GetDistanceToPoint(Vector3(1, 5, 1)), 3);
    EXPECT_TRUE(raised.GetSide(Vector3(0, 2.5f, 0)));
    EXPECT_FALSE(raised.GetSide(Vector3(0, 1, 0)));
    ExpectNear(raised.ClosestPointOnPlane(Vector3(1, -4, 9)), Vector3(1, 2, 9));
    const Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    ExpectNear(fromPoints.normal, Vector3::up);
    EXPECT_NEAR(fromPoints.distance, -1, 1e-6f);
    const Ray ray(Vector3::one, Vector3(0, 0, 4));
    EXPECT_EQ(ray.direction, Vector3::forward);
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 1, 3));
}

TEST(Bounds, IntersectRay) {
    const Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {Ray(Vector3::zero, Vector3::forward), true, 9},
        {Ray(Vector3(0, 0, 20), Vector3::back), true, 9},
        {Ray(Vector3(0, 0, 10), Vector3::up), true, 0},       // origin inside
        {Ray(Vector3(1, 1, 0), Vector3::forward), true, 9},   // grazes an edge
        {Ray(Vector3(0, 2, 0), Vector3::forward), false, 0},  // passes above
        {Ray(Vector3::zero, Vector3::back), false, 0},        // box behind
        {Ray(Vector3(-5, 0, 5), Vector3(1, 0, 1)), true, 5.6568542f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ray.origin.x << ", " << c.ray.origin.y << ", " << c.ray.origin.z);
        float distance = 123;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
}

TEST(Bounds, ContainmentGrowthAndDistances) {
    Bounds box(Vector3(1, 1, 1), Vector3(2, 4, 6));
    EXPECT_EQ(box.extents, Vector3(1, 2, 3));
    EXPECT_EQ(box.min(), Vector3(0, -1, -2));
    EXPECT_EQ(box.max(), Vector3(2, 3, 4));
    EXPECT_TRUE(box.Contains(Vector3(2, 3, 4)));
    EXPECT_FALSE(box.Contains(Vector3(2.01f, 0, 0)));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(3, 0, 0), Vector3(2, 2, 2))));  // touching faces
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(3.5f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_EQ(box.ClosestPoint(Vector3(5, 0, -9)), Vector3(2, 0, -2));
    EXPECT_EQ(box.ClosestPoint(Vector3(1, 1, 1)), Vector3(1, 1, 1));
    EXPECT_EQ(box.SqrDistance(Vector3(5, 0, -9)), 9 + 49);
    EXPECT_EQ(box.SqrDistance(Vector3(1, 0, 0)), 0);

    box.Encapsulate(Vector3(-3, 0, 0));
    EXPECT_EQ(box.min(), Vector3(-3, -1, -2));
    EXPECT_EQ(box.max(), Vector3(2, 3, 4));
    box.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_EQ(box.max(), Vector3(2, 11, 4));
    box.Expand(2);
    EXPECT_EQ(box.size(), Vector3(7, 14, 8));
}

TEST(Rect, EdgesContainsAndOverlaps) {
    const Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5);
    EXPECT_EQ(r.yMax(), 8);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case points[] = {
        {{1, 2}, true}, {{3, 5}, true}, {{5, 5}, false}, {{3, 8}, false}, {{0.99f, 5}, false}};
    for (const auto& c : points) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    EXPECT_TRUE(r.Overlaps(Rect(4, 7, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));  // shares an edge only
    EXPECT_FALSE(r.Overlaps(Rect(-5, -5, 1, 1)));
}

}  // namespace
}  // namespace engine
