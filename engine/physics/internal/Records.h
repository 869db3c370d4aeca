#pragma once
// Internal: what the physics scene keeps per registered collider and per body.
//
// A ColliderEntry exists exactly while its Collider is active and enabled; a Body exists while
// its Rigidbody is registered, or, for a collider without one, as long as that collider is
// static. Entries and bodies point at each other; the scene owns both and keeps the links
// consistent (see BulletScene.h).

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

enum class BodyKind : std::uint8_t { Static, Kinematic, Dynamic };

struct Body;

struct ColliderEntry {
    Collider* collider = nullptr;  // the owner, alive while the entry exists
    int slot = -1;                 // index in the scene's slot table; written into contact points
    std::uint32_t generation = 0;  // tells this registration apart from a later one in the slot
    Body* body = nullptr;

    std::unique_ptr<btCollisionShape> shape;  // nullptr when the collider's data makes no shape
    std::unique_ptr<btTriangleMesh> mesh;     // storage behind a triangle mesh shape
    bool shapeDirty = true;
    bool builtAsHull = false;  // a mesh collider built as its convex hull
    Vector3 builtScale{1.0f, 1.0f, 1.0f};
    Vector3 center;       // object-local centre offset the shape was built with
    float volume = 0.0f;  // weight of this collider in the body's centre of mass

    btTransform localPose = btTransform::getIdentity();  // in the body frame (see Body), before
                                                         // the centre-of-mass shift
    int layer = 0;
    bool trigger = false;
    PhysicMaterial material;

    // Handler interfaces on the collider's object, as found at the start of an event dispatch.
    std::uint64_t handlerStamp = 0;
    std::uint8_t handlers = 0;
};

struct Body {
    BodyKind kind = BodyKind::Static;
    Rigidbody* rigidbody = nullptr;  // nullptr for a static collider's own body
    Transform* transform = nullptr;  // the rigidbody's transform, or the static collider's
    // btRigidBody for a rigidbody, a plain btCollisionObject for a static collider. Its user
    // pointer is this Body.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderEntry*> colliders;  // registration order
    std::vector<ColliderEntry*> children;   // compound child index -> collider
    // The body frame is the transform's position and rotation; Bullet's body sits at the centre
    // of mass, `centerOfMass` in that frame.
    btVector3 centerOfMass{0.0f, 0.0f, 0.0f};

    // Summary of the colliders, for the broadphase filter.
    std::uint32_t layers = 0;        // bit per layer present
    std::uint32_t collidesWith = 0;  // layers any of them collides with (matrix rows or-ed)
    bool hasTrigger = false;
    bool hasSolid = false;

    bool inWorld = false;
    bool dirty = false;         // rebuilt at the next flush
    bool awakeForStep = false;  // a moved static collider, active for one step
    bool moveApplied = false;   // a kinematic MovePosition/MoveRotation ran this step
    int index = -1;             // in the scene's body list
    // Handler interfaces on the rigidbody's object, as found at the start of an event dispatch.
    std::uint64_t handlerStamp = 0;
    std::uint8_t handlers = 0;

    btRigidBody* Rigid() const { return btRigidBody::upcast(object.get()); }
};

}  // namespace engine::physics_detail
