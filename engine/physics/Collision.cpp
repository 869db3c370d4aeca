/*
 * Resolves the object and transform on the other side of a contact through the record's Refs and
 * range-checks access to its contact points.
 */
#include "engine/physics/Collision.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    // The body wins: a collider on a child object reports the object that carries the rigidbody.
    if (Rigidbody* body = _otherBody.Get()) return &body->gameObject();
    if (Collider* c = _other.Get()) return &c->gameObject();
    return nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? &go->transform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= ContactCount())
        throw std::out_of_range("Collision::GetContact index outside 0..ContactCount()-1");
    return _contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
