/*
 * Validates and stores the box's local centre and size. A rejected value leaves the old one in
 * place and triggers no shape update.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/BulletConvert.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    if (!physics_detail::IsFinite(center)) {
        log::Error("BoxCollider on '{}': centre must be finite; ignored", gameObject().Name());
        return;
    }
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    if (!physics_detail::IsFinite(size)) {
        log::Error("BoxCollider on '{}': size must be finite; ignored", gameObject().Name());
        return;
    }
    // The sign is kept, so Size() can return a negative edge.
    _size = size;
    ShapeChanged();
}

}  // namespace engine
