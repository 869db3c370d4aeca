/*
 * Connects a collider component to the physics scene. _entry is non-null only while the collider
 * is registered, so setters always store their value but notify the scene only when it is set;
 * otherwise the stored values wait for OnEnable.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/BulletScene.h"

namespace engine {

Collider::~Collider() = default;

void Collider::OnEnable() {
    physics_detail::CurrentScene().AddCollider(*this);
}

void Collider::OnDisable() {
    if (_entry) physics_detail::CurrentScene().RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    // The flag is false here and true in ShapeChanged, telling the scene whether the shape itself
    // changed.
    if (_entry) physics_detail::CurrentScene().ColliderChanged(*this, false);
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    if (!std::isfinite(material.friction) || !std::isfinite(material.bounciness)) {
        log::Error("collider on '{}': friction and bounciness must be finite; material ignored",
                   gameObject().Name());
        return;
    }
    _material = material;
    _material.friction = std::max(0.0f, material.friction);
    // Friction has no upper limit, but a bounciness of 1.5 is stored as 1.
    _material.bounciness = std::clamp(material.bounciness, 0.0f, 1.0f);
    if (_entry) physics_detail::CurrentScene().ColliderMaterialChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Null both when unregistered and when the entry has no body.
    return _entry && _entry->body ? _entry->body->rigidbody : nullptr;
}

Bounds Collider::WorldBounds() const {
    return physics_detail::CurrentScene().WorldBounds(*this);
}

void Collider::ShapeChanged() {
    if (_entry) physics_detail::CurrentScene().ColliderChanged(*this, true);
}

}  // namespace engine
