// The rubbing tools' drag target and blend: the target step from the tool's own position on
// both planes, the box's clamp on each axis, and the clamped share of the blend.

#include "minigames/shared/mover/SelfRelativeTarget.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/MathAssertions.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(SelfRelativeTarget, MovesFromTheToolByTheDragInsideTheBox) {
    struct Case {
        const char* what;
        DragPlane plane;
        Vector2 delta;
        Vector3 expected;
    };
    const DragBox box{-1.0f, 1.0f, -0.5f, 2.0f};
    const Vector3 p{0.2f, 1.0f, 0.3f};
    const std::vector<Case> cases = {
        {"flat: vertical drag moves z", DragPlane::XZ, {10.0f, -4.0f}, {0.7f, 1.0f, 0.1f}},
        {"upright: vertical drag moves y", DragPlane::XY, {10.0f, -4.0f}, {0.7f, 0.8f, 0.3f}},
        {"x clamped to the box", DragPlane::XZ, {100.0f, 0.0f}, {1.0f, 1.0f, 0.3f}},
        {"z clamped to the box", DragPlane::XZ, {0.0f, -100.0f}, {0.2f, 1.0f, -0.5f}},
        {"y clamped to the box", DragPlane::XY, {-100.0f, 100.0f}, {-1.0f, 2.0f, 0.3f}},
        {"no movement keeps the tool's place", DragPlane::XY, {0.0f, 0.0f}, p},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::ExpectNear(SelfRelativeTarget(p, c.delta, 0.05f, c.plane, box), c.expected, 1e-5f);
    }
    // A tool outside its box (placed there by its entry move) is pulled in by the first drag.
    engine::test::ExpectNear(SelfRelativeTarget({5.0f, 0.0f, 0.0f}, {0.0f, 0.0f}, 0.05f, DragPlane::XZ, box),
                     Vector3(1.0f, 0.0f, 0.0f), 1e-5f);
}

TEST(SelfRelativeTarget, BlendClosesTheClampedShareOfTheGap) {
    const Vector3 p{0.0f, 0.0f, 0.0f}, target{2.0f, 0.0f, -4.0f};
    engine::test::ExpectNear(BlendToward(p, target, 0.25f), Vector3(0.5f, 0.0f, -1.0f), 1e-6f);
    engine::test::ExpectNear(BlendToward(p, target, 3.0f), target, 1e-6f);
    engine::test::ExpectNear(BlendToward(p, target, -1.0f), p, 1e-6f);
    // The eraser's default: half a second's rate at 60 frames closes about 0.83 % of the gap.
    EXPECT_NEAR(BlendToward(p, target, (1.0f / 60.0f) * 0.5f).x, 2.0f * 0.5f / 60.0f, 1e-6f);
}

}  // namespace
}  // namespace game
