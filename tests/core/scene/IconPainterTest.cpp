// The icon painter's polygon distance: its sign inside and outside, also in the notches of a
// concave shape, and its size as the distance to the nearest edge.

#include "core/scene/IconPainter.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::shapes {
namespace {

using engine::Vector2;

TEST(IconPainter, PolygonDistanceIsTheNearestEdgeNegativeInside) {
    const std::vector<Vector2> square{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}};
    // An arrowhead pointing up with a notch cut into its bottom edge up to (0.5, 0.5).
    const std::vector<Vector2> arrow{{0.5f, 0.9f}, {0.9f, 0.1f}, {0.5f, 0.5f}, {0.1f, 0.1f}};
    const struct {
        const std::vector<Vector2>* polygon;
        Vector2 p;
        float distance;
    } cases[] = {
        {&square, {0.5f, 0.5f}, -0.3f}, {&square, {0.3f, 0.5f}, -0.1f}, {&square, {1.0f, 0.5f}, 0.2f},
        {&square, {0.9f, 0.9f}, 0.1414f}, {&arrow, {0.5f, 0.6f}, -0.1f}, {&arrow, {0.5f, 0.3f}, 0.1414f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PolygonDistance(c.p, *c.polygon), c.distance, 1e-3f) << c.p.x << ", " << c.p.y;
}

}  // namespace
}  // namespace game::shapes
