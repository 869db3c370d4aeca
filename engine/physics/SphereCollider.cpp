/*
 * Stores a new centre or radius only when it is finite, then reports it through ShapeChanged. A
 * refused value is logged and leaves the collider untouched, with no shape change reported.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/BulletConvert.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    if (!physics_detail::IsFinite(center)) {
        log::Error("SphereCollider on '{}': centre must be finite; ignored", gameObject().Name());
        return;
    }
    _center = center;
    ShapeChanged();
}

// Zero and negative radii pass this check.
void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        log::Error("SphereCollider on '{}': radius must be finite; ignored", gameObject().Name());
        return;
    }
    _radius = radius;
    ShapeChanged();
}

}  // namespace engine
