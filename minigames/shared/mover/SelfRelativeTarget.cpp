/*
 * Computes a boxed drag target and the blend towards it, both from the tool's current position.
 */
#include "minigames/shared/mover/SelfRelativeTarget.h"

#include "engine/math/Mathf.h"

namespace game {

engine::Vector3 SelfRelativeTarget(const engine::Vector3& position, const engine::Vector2& delta, float step,
                                   DragPlane plane, const DragBox& box) {
    engine::Vector3 target = position;
    target.x = engine::Mathf::Clamp(position.x + step * delta.x, box.minX, box.maxX);
    // This refers into target, which still holds the old coordinate, so the next line reads that
    // and overwrites it.
    float& vertical = plane == DragPlane::XZ ? target.z : target.y;
    vertical = engine::Mathf::Clamp(vertical + step * delta.y, box.minV, box.maxV);
    return target;
}

engine::Vector3 BlendToward(const engine::Vector3& position, const engine::Vector3& target, float fraction) {
    return engine::Vector3::Lerp(position, target, fraction);
}

}  // namespace game
