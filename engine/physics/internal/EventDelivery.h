#pragma once
// Internal: hands one trigger or collision event to the handler components of both sides.
//
// Receivers of a side are the collider's object and, when different, the object of the
// rigidbody it is attached to; on each, every active and enabled component that implements the
// handler interface, in component order. Handlers may destroy or disable anything: before each
// call the colliders and the receiving object are checked to be alive, and the delivery stops
// as soon as one of them is gone.

#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

enum class ContactPhase : std::uint8_t { Enter, Stay, Exit };

// Which handler interfaces the active, enabled components of an object implement.
inline constexpr std::uint8_t kTriggerHandlers = 1;
inline constexpr std::uint8_t kCollisionHandlers = 2;
std::uint8_t HandlersOn(const GameObject& object);
// Those of a side: the collider's object and its body's.
std::uint8_t HandlersOf(const Collider& collider, const Rigidbody* body);

// Side A gets OnTrigger*(b), side B gets OnTrigger*(a). `toA` / `toB` say whether the side has
// handlers at all (HandlersOf); a side without is skipped.
void DeliverTrigger(ContactPhase phase, Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB,
                    bool toA, bool toB);

// `contacts` have normals pointing from b towards a; `velocityOfBRelativeToA` is vB - vA. Side B
// gets both mirrored.
void DeliverCollision(ContactPhase phase, Collider& a, Rigidbody* bodyA, Collider& b, Rigidbody* bodyB,
                      bool toA, bool toB, const ContactPoint* contacts, std::size_t contactCount,
                      Vector3 velocityOfBRelativeToA);

}  // namespace engine::physics_detail
