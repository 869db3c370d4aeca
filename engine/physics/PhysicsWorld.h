#pragma once
// The physics of one engine world, on Bullet. Created on first use (by a collider, a rigidbody or
// a Physics:: call); the game talks to it through the components and engine/physics/Physics.h.
//
// Stepping
// - One Bullet step of exactly Time::FixedDeltaTime() per fixed step (FramePhase::PhysicsStep,
//   after FixedUpdate), never a variable or split step: the same inputs give the same results,
//   so replays match. Nothing steps while the time scale is 0 (no fixed steps run).
// - Before each step, transforms that changed since the last one (Transform::HasChanged) are
//   pushed to Bullet; Physics::SyncTransforms() does the same at once. After the step, moved
//   bodies write their pose back to their transforms (and those writes are not pushed back).
//
// Bodies
// - A rigidbody and every active, enabled collider on its object or below it (down to the next
//   rigidbody) are one Bullet body; a collider without a rigidbody is a static body of its own.
//   Re-parenting a collider moves it to the body it now belongs to at the next sync.
//
// Events (delivered in FramePhase::PhysicsCallbacks, right after the step)
// - Trigger enter / stay / exit for a pair of colliders when one is a trigger and at least one
//   of the two is attached to a rigidbody (kinematic counts). Collision enter / stay / exit for
//   a pair of solid colliders when at least one body is dynamic.
// - The layer collision matrix (Physics::IgnoreLayerCollision) removes a pair from both.
// - Two colliders touch while Bullet keeps a contact point between them: from when their
//   surfaces come within its contact threshold (0.02 m, less between small shapes) until they
//   part by more. The solver acts from that distance on, so an enter carries the impact speed,
//   and a body resting on the floor keeps one contact instead of flickering.
// - Each event goes to every active and enabled component implementing ITriggerHandler or
//   ICollisionHandler on the collider's object and, when different, on its rigidbody's object,
//   on both sides. Order: the exits of the step, then enters and stays, pair by pair in a fixed
//   order (deterministic).
// - Exit is also sent when a collider stops taking part while touching: disabled, deactivated
//   (with its object) or destroyed. This differs from the familiar engine, which stays silent;
//   the game keeps membership lists (magnet contents, liquid markers, collected items) that
//   would otherwise keep items that vanished. These exits are sent at once, from inside the
//   disable or destroy, to both sides; a pair whose enter was not delivered yet is dropped
//   without one.
// - A rigidbody turning kinematic, a layer change, a trigger flag change or a re-parenting is
//   seen by the next step: pairs that no longer qualify end with an ordinary exit.

#include <memory>

#include "engine/core/World.h"

namespace engine {

namespace physics_detail {
class BulletScene;
}

class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the current engine world, created if needed.
    static PhysicsWorld& Current();

    // The Bullet scene behind this world; for the physics module itself.
    physics_detail::BulletScene& Scene() { return *_scene; }

private:
    std::unique_ptr<physics_detail::BulletScene> _scene;
};

}  // namespace engine
