#pragma once
// The roller's ground probe: an overlap sphere of `collisionRadius` centred `bottomOffset` from
// the object's position in the probed direction, against the GroundLayer mask.

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"

namespace game::SurfaceWalker {

class DetectCollision final : public engine::Component {
public:
    float bottomOffset = 0.5f;
    float collisionRadius = 0.2f;
    engine::LayerMask GroundLayer = engine::LayerMask::Everything();

    // Whether any collider on GroundLayer touches the probe sphere in `direction`.
    bool CheckGround(const engine::Vector3& direction) const;
};

}  // namespace game::SurfaceWalker
