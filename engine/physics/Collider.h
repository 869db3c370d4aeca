#pragma once
// Base of the collider components (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider).
//
// - A collider takes part in physics while it is active and enabled (Component::SetEnabled).
//   It joins the nearest active rigidbody on its own object or above it in the hierarchy (one
//   rigidbody with colliders on child objects is one compound body); without one it is a static
//   collider that follows its transform.
// - Shapes follow the transform's world scale (lossy scale): a box scales per axis, a sphere by
//   the largest axis, a capsule's radius by the larger of its two cross axes.
// - Changes of size, centre, trigger flag and mesh take effect before the next query or step;
//   transform moves and layer changes reach the physics world with the next step or
//   Physics::SyncTransforms().
// - Trigger colliders report overlaps (ITriggerHandler) and never push anything.
// - The material sets friction and bounciness (engine/physics/PhysicMaterial.h).

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct ColliderEntry;
class BulletScene;
}  // namespace physics_detail

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    const PhysicMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicMaterial& material);

    // The rigidbody this collider is part of, or nullptr (static, disabled or inactive).
    Rigidbody* AttachedRigidbody() const;

    // World-space box around the collider at its transform's current pose; a zero-size box at
    // the collider's position while it is disabled or has no valid shape.
    Bounds WorldBounds() const;

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

    // Subclasses call this when a property that shapes the collider changed.
    void ShapeChanged();

private:
    friend class physics_detail::BulletScene;

    physics_detail::ColliderEntry* _entry = nullptr;  // set while registered with the physics world
    PhysicMaterial _material;
    bool _isTrigger = false;
};

}  // namespace engine
