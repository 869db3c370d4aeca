/*
 * Follows a hit's collider to its rigidbody at the time of the call, so the answer can change
 * after the query was made.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* c = collider();
    return c ? c->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    const Collider* c = collider();
    if (!c) return nullptr;
    if (Rigidbody* body = c->AttachedRigidbody()) return &body->transform();
    return &c->transform();
}

}  // namespace engine
