#pragma once
// Internal: the Bullet world behind one PhysicsWorld, and the bookkeeping between components
// and Bullet objects.
//
// Structure
// - Each registered collider has a ColliderEntry (a slot in `_slots`); each rigidbody and each
//   static collider has a Body wrapping one Bullet collision object (Records.h).
// - Structural changes (a collider joins or leaves a body, a shape or flag changes, a rigidbody
//   turns kinematic) take the body out of the Bullet world at once and mark it dirty; Flush()
//   rebuilds dirty bodies from the current transforms and puts them back. Flush runs before
//   every step, sync and query, so many changes in a row cost one rebuild.
// - A rigidbody's Bullet body sits at its centre of mass; its shape is the single collider's
//   shape when that collider sits exactly there, else a compound of all its colliders.
//
// Contacts
// - Every Bullet object asks for the contact-added callback, which writes the slots of the two
//   colliders into each contact point (m_index0/1; Bullet only uses those fields to report
//   sub-shape ids) and combines the two materials. So every point of a compound is known by
//   collider.
// - Before the solver runs (SteppedWorld) the scene walks the manifolds: it reports touching
//   pairs to the ContactTracker and hides from the solver the points of pairs that must not
//   push (a trigger or an ignored layer pair inside a compound that otherwise responds);
//   hidden points are put back after solving so their manifolds persist.
// - The broadphase filter keeps out body pairs that can never produce a response or event:
//   static with static, kinematic or static without a trigger on either side, and layers the
//   matrix ignores.
//
// Sphere against box uses Bullet's dedicated algorithm (fixed upstream long ago but left off by
// default there); it is several times cheaper than the general convex test that is used for
// every other convex pair. The physics tests cover its corner cases (resting, edges, a centre
// inside the box).
//
// Static colliders are kept asleep in Bullet (their boxes are not recomputed every step). One
// moved by its transform is woken for the next step, so pairs with sleeping bodies are tested
// again, and sleeping bodies it touches are woken.

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/Records.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics_detail {

class SteppedWorld;

// What a query reports.
struct QueryFilter {
    std::uint32_t layers = 0xFFFFFFFFu;
    bool triggers = true;
};

class BulletScene {
public:
    static constexpr int kSolverIterations = 6;

    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    // Component registration.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider, bool shape);
    void ColliderMaterialChanged(Collider& collider);
    void AddRigidbody(Rigidbody& rigidbody);
    void RemoveRigidbody(Rigidbody& rigidbody);
    void RigidbodyKindChanged(Rigidbody& rigidbody);
    void RigidbodySettingsChanged(Rigidbody& rigidbody);  // mass, drag, gravity, constraints
    void RigidbodyTeleported(Rigidbody& rigidbody);       // after its transform was set directly
    // The body's Bullet object with its mass and shape up to date (flushes a pending rebuild),
    // for impulses that depend on them; nullptr unless the rigidbody is registered and dynamic.
    btRigidBody* ReadyDynamicBody(Rigidbody& rigidbody);
    Bounds WorldBounds(const Collider& collider);

    // Frame.
    void Step(float dt);
    void DispatchEvents() { _tracker.Dispatch(); }
    void SyncTransforms();

    // Settings.
    void SetLayerCollision(int a, int b, bool collide);
    const LayerMatrix& Layers() const { return _layers; }
    void SetGravity(Vector3 gravity);
    Vector3 Gravity() const { return _gravity; }

    // Queries (engine/physics/Physics.h describes them). Arguments are checked by the caller.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, QueryFilter filter, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       QueryFilter filter);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, QueryFilter filter,
                    RaycastHit* hit);
    std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, QueryFilter filter);

    // Called by SteppedWorld around the solver.
    void BeforeSolve();
    void AfterSolve();

    // Lookups shared with the query and filter callbacks.
    static Body* BodyOf(const btCollisionObject* object) {
        return static_cast<Body*>(object ? object->getUserPointer() : nullptr);
    }
    static const ColliderEntry* EntryOf(const btCollisionObjectWrapper* wrapper);
    // The collider a contact point or query hit names on `body`: by slot (contacts), by compound
    // child index (queries), or the body's only collider.
    ColliderEntry* EntryForSlot(int slot, const Body& body) const;
    static ColliderEntry* EntryForChild(const Body& body, int childIndex);
    bool BodiesMayTouch(const Body& a, const Body& b) const;

private:
    enum class Rule : std::uint8_t { None, Ignore, Trigger, Collision };

    // Registration.
    Rigidbody* AttachedRigidbodyOf(const Collider& collider) const;
    void Reattach(ColliderEntry& entry);
    void Detach(ColliderEntry& entry);
    Body& CreateBody(Rigidbody* rigidbody, Transform& transform);
    void DestroyBody(Body& body);
    void MarkDirty(Body& body);
    void RemoveFromWorld(Body& body);
    void Flush();

    // Building (BodyBuild.cpp).
    void Rebuild(Body& body);
    void RebuildStatic(Body& body);
    void RebuildRigid(Body& body);
    void EnsureShape(ColliderEntry& entry, bool asHull);
    void Summarize(Body& body);
    void ApplyMass(Body& body);
    void ApplySettings(Body& body);
    btTransform ColliderPose(const ColliderEntry& entry) const;

    // Stepping (SceneStep.cpp).
    void SyncStatic(Body& body);
    void SyncRigid(Body& body);
    void Teleport(Body& body);
    void ApplyMoves();
    void ClampAngularVelocity(Body& body);
    void WriteBack();
    void ClearChanged(Body& body);
    Rule Classify(const ColliderEntry& a, const ColliderEntry& b) const;

    Vector3 _gravity{0.0f, -9.81f, 0.0f};
    float _dampingStep = 0.02f;  // the fixed step the damping factors were computed for
    LayerMatrix _layers;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> _sphereBox;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> _boxSphere;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<SteppedWorld> _world;
    btEmptyShape _emptyShape;  // the shape of a body without colliders, or out of the world

    std::vector<std::unique_ptr<ColliderEntry>> _slots;
    std::vector<std::uint32_t> _slotGenerations;
    std::vector<int> _freeSlots;
    std::vector<std::unique_ptr<Body>> _bodies;
    std::vector<Body*> _dirty;
    std::vector<Body*> _flushing;
    std::vector<Body*> _awakeStatics;
    std::vector<ColliderEntry*> _changed;
    struct HiddenPoint {
        btPersistentManifold* manifold;
        btManifoldPoint point;
    };
    std::vector<HiddenPoint> _hidden;
    bool _solved = false;

    ContactTracker _tracker{_slots};
};

// The scene of the current world's PhysicsWorld, created if needed.
BulletScene& CurrentScene();

}  // namespace engine::physics_detail
