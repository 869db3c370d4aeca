/*
 * Validates and stores the capsule's dimensions and axis. Each setter returns before touching its
 * field on bad input, and otherwise stores first and then calls ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/BulletConvert.h"

namespace engine {

void CapsuleCollider::SetCenter(Vector3 center) {
    if (!physics_detail::IsFinite(center)) {
        log::Error("CapsuleCollider on '{}': centre must be finite; ignored", gameObject().Name());
        return;
    }
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        log::Error("CapsuleCollider on '{}': radius must be finite; ignored", gameObject().Name());
        return;
    }
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height)) {
        log::Error("CapsuleCollider on '{}': height must be finite; ignored", gameObject().Name());
        return;
    }
    // Not checked against the radius, so the two can be set in either order: with radius 0.5, a
    // height of 0.6 is stored unchanged.
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Rejected rather than clamped, so a direction of 3 leaves the previous axis in use.
    if (direction < 0 || direction > 2) {
        log::Error("CapsuleCollider on '{}': direction {} must be 0 (x), 1 (y) or 2 (z); ignored",
                   gameObject().Name(), direction);
        return;
    }
    _direction = direction;
    ShapeChanged();
}

}  // namespace engine
