#pragma once
// One hit of a physics query (Physics::Raycast, RaycastAll, SphereCast).
//
// - point: where the ray (or the cast sphere's surface) meets the collider, in world space.
// - normal: the surface normal there, facing the query's origin side.
// - distance: from the query origin along its direction to the hit (for a sphere cast, how far
//   the sphere's centre travelled).
// - collider(): the collider hit. The hit holds it through a Ref, so collider() reads nullptr
//   once that collider is destroyed and never dangles; ColliderRef() gives the handle itself.
// - rigidbody(): the rigidbody the collider is attached to now, or nullptr.
// - transform(): that rigidbody's transform, else the collider's; nullptr once destroyed.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

namespace physics_detail {
struct QueryAccess;
}

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Collider* collider() const { return _collider.Get(); }
    const Ref<Collider>& ColliderRef() const { return _collider; }
    Rigidbody* rigidbody() const;
    Transform* transform() const;

private:
    friend struct physics_detail::QueryAccess;
    Ref<Collider> _collider;
};

}  // namespace engine
