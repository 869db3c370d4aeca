/*
 * Probes for ground with an overlap sphere pushed out along a given direction.
 */
#include "minigames/rollandclean/surfacewalker/DetectCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace game::SurfaceWalker {

bool DetectCollision::CheckGround(const engine::Vector3& direction) const {
    // The direction is not normalised here: at length 0.8 the default offset becomes 0.4.
    const engine::Vector3 centre = transform().Position() + direction * bottomOffset;
    return !engine::Physics::OverlapSphere(centre, collisionRadius, GroundLayer).empty();
}

}  // namespace game::SurfaceWalker
