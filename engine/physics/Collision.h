#pragma once
// The record handed to ICollisionHandler: the other side of a solid contact and the contact
// points of this physics step.
//
// - collider(): the other collider; rigidbody(): the body it is attached to, or nullptr.
//   gameObject() and transform() are those of that body when there is one, else of the
//   collider. All read nullptr once their target is destroyed.
// - Contact points: `point` in world space, `normal` pointing from the other collider towards
//   this one, `separation` the signed distance between the surfaces (negative when they
//   overlap). An exit carries no contact points.
// - RelativeVelocity(): the velocity of the other body relative to this one at the first
//   contact point, measured before the solver resolved the contact (so an enter carries the
//   impact speed); zero on exit.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

namespace physics_detail {
struct CollisionAccess;
}

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
};

class Collision {
public:
    Collider* collider() const { return _other.Get(); }
    Rigidbody* rigidbody() const { return _otherBody.Get(); }
    GameObject* gameObject() const;
    Transform* transform() const;

    Vector3 RelativeVelocity() const { return _relativeVelocity; }

    int ContactCount() const { return static_cast<int>(_contacts.size()); }
    // Throws std::out_of_range for an index outside 0..ContactCount()-1.
    const ContactPoint& GetContact(int index) const;
    const std::vector<ContactPoint>& Contacts() const { return _contacts; }

private:
    friend struct physics_detail::CollisionAccess;
    Ref<Collider> _other;
    Ref<Rigidbody> _otherBody;
    Vector3 _relativeVelocity;
    std::vector<ContactPoint> _contacts;
};

}  // namespace engine
