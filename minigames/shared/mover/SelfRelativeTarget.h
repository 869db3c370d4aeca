#pragma once
// The self-relative drag target of the rubbing tools (brush, eraser, cloth): each drag event
// moves the tool's target by the finger's movement from where the tool is now, inside a box, and
// the tool then closes a share of the way to it.
//
// Target (SelfRelativeTarget), with p the tool's world position and delta the drag's movement in
// pixels since the previous input stage:
//   x = clamp(p.x + step * delta.x, box.minX, box.maxX);
//   the screen's vertical movement drives world z on a flat surface (DragPlane::XZ: a desk, a
//   dish lying down) or world y on an upright one (DragPlane::XY: a board):
//     z (or y) = clamp(p.z (or p.y) + step * delta.y, box.minV, box.maxV);
//   the third coordinate is p's. The clamp acts on the new position, so dragging back leaves a
//   bound at once.
// Blend (BlendToward): p + (target - p) * fraction, the fraction clamped to [0, 1]; the tools pass
//   frame time x their follow rate, so the share closed per step depends on the frame rate.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

enum class DragPlane {
    XZ,  // vertical finger movement moves the tool along world z
    XY,  // vertical finger movement moves the tool along world y
};

// The box the target stays in: world x, and world z or y (the axis of the plane's second one).
struct DragBox {
    float minX = -1.0f, maxX = 1.0f;
    float minV = -1.0f, maxV = 1.0f;
};

engine::Vector3 SelfRelativeTarget(const engine::Vector3& position, const engine::Vector2& delta, float step,
                                   DragPlane plane, const DragBox& box);

engine::Vector3 BlendToward(const engine::Vector3& position, const engine::Vector3& target, float fraction);

}  // namespace game
