/*
 * Rebuilds a world rotation in LateUpdate from the flattened offset between the axis and this
 * object.
 */
#include "minigames/vaseclean/BrushFacing.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game::vaseclean {

void BrushFacing::LateUpdate() {
    const engine::Transform* axis = _axis.Get();
    if (!axis) return;
    engine::Vector3 out = transform().Position() - axis->Position();
    out.y = 0.0f;
    // Closer than 0.0001 units there is no usable direction to look along.
    if (out.SqrMagnitude() < 1e-8f) return;
    transform().SetRotation(engine::Quaternion::LookRotation(out, engine::Vector3::up));
}

}  // namespace game::vaseclean
