/*
 * Keeps the Bullet world in step with the registered colliders and rigidbodies. Each collider gets
 * an entry in a reusable slot, and each entry belongs to one body: that of the nearest registered
 * rigidbody above it, or a static body of its own. Changes do not rebuild anything directly; they
 * take the body out of the world and queue it, and Flush builds all queued bodies later from the
 * current component data. Contacts find their way back to colliders through the slots and user
 * pointers stored in Bullet's objects.
 */
#include "engine/physics/internal/BulletScene.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine::physics_detail {

namespace {

// Writes the colliders of both sides into the new contact point and combines their materials.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                    const btCollisionObjectWrapper* wrapper1, int, int) {
    const ColliderEntry* a = BulletScene::EntryOf(wrapper0);
    const ColliderEntry* b = BulletScene::EntryOf(wrapper1);
    // The index fields carry collider slots from here on, with -1 for none; EntryForSlot turns
    // them back into entries.
    point.m_index0 = a ? a->slot : -1;
    point.m_index1 = b ? b->slot : -1;
    // If either side is unknown, the values Bullet combined itself remain.
    if (a && b) {
        point.m_combinedFriction = PhysicMaterial::Combine(a->material.friction, a->material.frictionCombine,
                                                           b->material.friction, b->material.frictionCombine);
        point.m_combinedRestitution =
            PhysicMaterial::Combine(a->material.bounciness, a->material.bounceCombine, b->material.bounciness,
                                    b->material.bounceCombine);
    }
    return true;
}

// Bullet asks this when a pair of boxes begins to overlap and then keeps the pair, so a changed
// answer has no effect on existing pairs until a body is added again.
class OverlapFilter final : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const BulletScene& scene) : _scene(scene) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const Body* a = BulletScene::BodyOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const Body* b = BulletScene::BodyOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        return a && b && _scene.BodiesMayTouch(*a, *b);
    }

private:
    const BulletScene& _scene;
};

}  // namespace

BulletScene& CurrentScene() {
    return PhysicsWorld::Current().Scene();
}

// At this stage the step's contacts have been found but not resolved. BeforeSolve therefore sees
// velocities ahead of the contact response, and AfterSolve sees the solved ones before poses are
// integrated.
void SteppedWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    _scene.BeforeSolve();
    btDiscreteDynamicsWorld::solveConstraints(solverInfo);
    _scene.AfterSolve();
}

BulletScene::BulletScene() {
    // Bullet keeps raw pointers to the parts it is given, so each is created before its users and
    // owned by the scene.
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    auto sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    auto boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // Box-sphere pairs arrive in the opposite order, and the same algorithm needs to be told.
    boxSphere->m_swapped = true;
    _dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
    _dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
    // The dispatcher does not own the create functions; they have to outlive it.
    _sphereBox = std::move(sphereBox);
    _boxSphere = std::move(boxSphere);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _filter = std::make_unique<OverlapFilter>(*this);
    // Installed before any body is added, so no pair escapes the filter.
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<SteppedWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                            _configuration.get(), *this);
    _world->setGravity(ToBt(_gravity));
    // Only awake objects get their boxes recomputed; static ones are updated when they move.
    _world->setForceUpdateAllAabbs(false);
    // The familiar engine's default solver iteration count (Bullet's own is 10).
    _world->getSolverInfo().m_numIterations = kSolverIterations;
    // This callback is one global shared by all Bullet worlds in the process, not a setting of
    // this world.
    gContactAddedCallback = &OnContactAdded;
}

// Bodies leave the world while it still exists, and are destroyed before the slots because their
// compounds point at shapes owned by the entries.
BulletScene::~BulletScene() {
    for (auto& body : _bodies)
        if (body->inWorld) RemoveFromWorld(*body);
    _bodies.clear();
    _slots.clear();
    if (gContactAddedCallback == &OnContactAdded) gContactAddedCallback = nullptr;
}

// ---- Registration ------------------------------------------------------------------------------

void BulletScene::AddCollider(Collider& collider) {
    if (collider._entry) return;
    int slot;
    // Freed slots are used again before the table grows, which keeps slot numbers small and stable
    // for live colliders.
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<int>(_slots.size());
        _slots.emplace_back();
        _slotGenerations.push_back(0);
    }
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->slot = slot;
    // Tells apart successive users of one slot: after slot 2 is freed at generation 0, its next
    // collider gets generation 1.
    entry->generation = _slotGenerations[static_cast<std::size_t>(slot)];
    entry->layer = collider.gameObject().Layer();
    entry->trigger = collider.IsTrigger();
    entry->material = collider.Material();
    collider._entry = entry.get();
    _slots[static_cast<std::size_t>(slot)] = std::move(entry);
    Reattach(*collider._entry);
}

void BulletScene::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = collider._entry;
    if (!entry) return;
    // Owed exits are collected while the entry is still attached, but delivered last, because
    // their handlers may add or remove colliders themselves.
    std::vector<OwedExit> exits;
    _tracker.TakeExits(*entry, exits);
    Detach(*entry);
    const auto slot = static_cast<std::size_t>(entry->slot);
    ++_slotGenerations[slot];
    collider._entry = nullptr;
    _slots[slot].reset();
    _freeSlots.push_back(static_cast<int>(slot));
    // Game code runs from here on; the scene is consistent again.
    for (const OwedExit& exit : exits) exit.Deliver();
}

void BulletScene::ColliderChanged(Collider& collider, bool shape) {
    ColliderEntry* entry = collider._entry;
    if (!entry) return;
    // Other changes, such as layer or trigger, leave the shape alone; the rebuild reads them again
    // in Summarize.
    if (shape) entry->shapeDirty = true;
    if (entry->body) MarkDirty(*entry->body);
}

// No rebuild is needed: OnContactAdded reads the entry's copy whenever it handles a contact point.
void BulletScene::ColliderMaterialChanged(Collider& collider) {
    if (collider._entry) collider._entry->material = collider.Material();
}

void BulletScene::AddRigidbody(Rigidbody& rigidbody) {
    if (rigidbody._body) return;
    Body& body = CreateBody(&rigidbody, rigidbody.transform());
    btRigidBody& rigid = *body.Rigid();
    // Restores the velocities held by the component while it was unregistered; the rebuild of a
    // dynamic body leaves them in place.
    rigid.setLinearVelocity(ToBt(rigidbody._velocity));
    rigid.setAngularVelocity(ToBt(rigidbody._angularVelocity));
    // Must be set before the loop below, since AttachedRigidbodyOf only accepts rigidbodies that
    // have a body.
    rigidbody._body = &body;
    MarkDirty(body);
    // Colliders below that were static (or belonged to a rigidbody further up) move over.
    for (Collider* collider : rigidbody.gameObject().GetComponentsInChildren<Collider>())
        if (collider->_entry) Reattach(*collider->_entry);
}

void BulletScene::RemoveRigidbody(Rigidbody& rigidbody) {
    Body* body = rigidbody._body;
    if (!body) return;
    // Saved so that a disabled dynamic body resumes its motion when it is registered again.
    if (body->kind == BodyKind::Dynamic) {
        rigidbody._velocity = FromBt(body->Rigid()->getLinearVelocity());
        rigidbody._angularVelocity = FromBt(body->Rigid()->getAngularVelocity());
    }
    rigidbody._body = nullptr;  // AttachedRigidbodyOf no longer finds it
    // A copy, because Reattach erases entries from the body's own list during the loop.
    const std::vector<ColliderEntry*> colliders = body->colliders;
    for (ColliderEntry* entry : colliders) Reattach(*entry);
    DestroyBody(*body);
}

// Motion is dropped in both directions of the switch, and the queued rebuild applies the new kind.
void BulletScene::RigidbodyKindChanged(Rigidbody& rigidbody) {
    Body* body = rigidbody._body;
    if (!body) return;
    body->Rigid()->setLinearVelocity(btVector3(0, 0, 0));
    body->Rigid()->setAngularVelocity(btVector3(0, 0, 0));
    MarkDirty(*body);
}

void BulletScene::RigidbodySettingsChanged(Rigidbody& rigidbody) {
    Body* body = rigidbody._body;
    if (!body || body->dirty) return;  // a rebuild applies everything anyway
    ApplyMass(*body);
    ApplySettings(*body);
}

void BulletScene::RigidbodyTeleported(Rigidbody& rigidbody) {
    Body* body = rigidbody._body;
    // A body outside the world needs no teleport, as its rebuild reads the transform anyway.
    if (body && body->inWorld) Teleport(*body);
}

// Builds pending changes first so forces act on the current mass and kind. Returns null for
// unregistered and kinematic bodies, which callers have to handle.
btRigidBody* BulletScene::ReadyDynamicBody(Rigidbody& rigidbody) {
    Body* body = rigidbody._body;
    if (!body) return nullptr;
    if (body->dirty) Flush();
    return body->kind == BodyKind::Dynamic ? body->Rigid() : nullptr;
}

// The search starts at the collider's own object and goes up, so the nearest registered rigidbody
// wins and disabled ones are passed over.
Rigidbody* BulletScene::AttachedRigidbodyOf(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
        Rigidbody* rigidbody = t->gameObject().GetComponent<Rigidbody>();
        if (rigidbody && rigidbody->_body) return rigidbody;
    }
    return nullptr;
}

// Moves an entry to the body it belongs to now and does nothing if it is already there, so it may
// be called freely after hierarchy or rigidbody changes.
void BulletScene::Reattach(ColliderEntry& entry) {
    Rigidbody* rigidbody = AttachedRigidbodyOf(*entry.collider);
    Body* target = rigidbody ? rigidbody->_body : nullptr;
    if (target && entry.body == target) return;
    if (!target && entry.body && !entry.body->rigidbody) return;  // already its own static body
    Detach(entry);
    if (!target) target = &CreateBody(nullptr, entry.collider->transform());
    target->colliders.push_back(&entry);
    entry.body = target;
    MarkDirty(*target);
}

void BulletScene::Detach(ColliderEntry& entry) {
    Body* body = entry.body;
    if (!body) return;
    // Comes before the erase: it takes the body out of the world and drops the compound that still
    // refers to this entry's shape.
    MarkDirty(*body);
    std::erase(body->colliders, &entry);
    entry.body = nullptr;
    // A static body has no purpose without its collider. Any reference to it is invalid after this
    // call.
    if (!body->rigidbody) DestroyBody(*body);
}

// The new body is neither in the world nor queued; the caller must mark it dirty for it to be
// built.
Body& BulletScene::CreateBody(Rigidbody* rigidbody, Transform& transform) {
    auto body = std::make_unique<Body>();
    body->rigidbody = rigidbody;
    body->transform = &transform;
    if (rigidbody) {
        // Mass and inertia are placeholders until ApplyMass runs. With no motion state, poses are
        // written to the body directly.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &_emptyShape, btVector3(1, 1, 1));
        body->object = std::make_unique<btRigidBody>(info);
        body->kind = rigidbody->IsKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
    } else {
        body->object = std::make_unique<btCollisionObject>();
        body->object->setCollisionShape(&_emptyShape);
        body->kind = BodyKind::Static;
    }
    // BodyOf relies on this pointer. It stays valid when _bodies grows or is reordered, because
    // each body is a separate allocation.
    body->object->setUserPointer(body.get());
    body->index = static_cast<int>(_bodies.size());
    _bodies.push_back(std::move(body));
    return *_bodies.back();
}

void BulletScene::DestroyBody(Body& body) {
    if (body.inWorld) RemoveFromWorld(body);
    // Entries left in either list would dangle and be used by a later pass.
    if (body.dirty) std::erase(_dirty, &body);
    if (body.awakeForStep) std::erase(_awakeStatics, &body);
    const auto index = static_cast<std::size_t>(body.index);
    // Fills the gap with the last body instead of shifting the rest: with four bodies, destroying
    // index 1 moves body 3 there and corrects its index.
    if (index + 1 != _bodies.size()) {
        std::swap(_bodies[index], _bodies.back());
        _bodies[index]->index = static_cast<int>(index);
    }
    _bodies.pop_back();
}

// Leaves the world at once but is queued only once, so many edits between two flushes cost a
// single rebuild.
void BulletScene::MarkDirty(Body& body) {
    if (body.inWorld) RemoveFromWorld(body);
    if (!body.dirty) {
        body.dirty = true;
        _dirty.push_back(&body);
    }
}

void BulletScene::RemoveFromWorld(Body& body) {
    if (btRigidBody* rigid = body.Rigid())
        _world->removeRigidBody(rigid);
    else
        _world->removeCollisionObject(body.object.get());
    body.inWorld = false;
    // The object must not keep pointing at shapes that may be freed before it is rebuilt.
    body.object->setCollisionShape(&_emptyShape);
    body.compound.reset();
    body.children.clear();
}

void BulletScene::Flush() {
    while (!_dirty.empty()) {
        // Swapping gives the loop a list that does not grow under it; a body marked during a
        // rebuild lands in _dirty and is handled by the next round.
        _flushing.swap(_dirty);
        for (Body* body : _flushing) {
            // Cleared before the rebuild so that the body can be queued again from within it.
            body->dirty = false;
            Rebuild(*body);
        }
        _flushing.clear();
    }
}

// ---- Settings ----------------------------------------------------------------------------------

void BulletScene::SetLayerCollision(int a, int b, bool collide) {
    if (_layers.Collide(a, b) == collide) return;
    _layers.Set(a, b, collide);
    // Pairs already in the broadphase were admitted under the old matrix.
    for (auto& body : _bodies) MarkDirty(*body);
}

void BulletScene::SetGravity(Vector3 gravity) {
    // Kept here as well because ApplySettings reads it when a body is rebuilt.
    _gravity = gravity;
    _world->setGravity(ToBt(gravity));  // bodies without gravity keep their zero
    for (auto& body : _bodies)
        if (btRigidBody* rigid = body->Rigid(); rigid && body->inWorld) rigid->activate(true);
}

// ---- Lookups -----------------------------------------------------------------------------------

const ColliderEntry* BulletScene::EntryOf(const btCollisionObjectWrapper* wrapper) {
    // Leaf shapes carry their entry; a triangle of a mesh is a temporary shape under the mesh's
    // wrapper, so walk up.
    for (const btCollisionObjectWrapper* w = wrapper; w; w = w->m_parent)
        if (void* entry = w->getCollisionShape()->getUserPointer())
            return static_cast<const ColliderEntry*>(entry);
    if (wrapper) {
        const Body* body = BodyOf(wrapper->getCollisionObject());
        if (body && body->colliders.size() == 1) return body->colliders[0];
    }
    return nullptr;
}

ColliderEntry* BulletScene::EntryForSlot(int slot, const Body& body) const {
    if (slot >= 0 && static_cast<std::size_t>(slot) < _slots.size()) {
        ColliderEntry* entry = _slots[static_cast<std::size_t>(slot)].get();
        // The slot may have passed to another collider since the contact was made, so the entry
        // counts only if it belongs to the expected body.
        if (entry && entry->body == &body) return entry;
    }
    // With one collider there is no ambiguity, even if the slot is of no use.
    return body.colliders.size() == 1 ? body.colliders[0] : nullptr;
}

ColliderEntry* BulletScene::EntryForChild(const Body& body, int childIndex) {
    if (!body.compound) {
        // The body's shape is its only collider with a shape.
        for (ColliderEntry* entry : body.colliders)
            if (entry->shape) return entry;
        return nullptr;
    }
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= body.children.size()) return nullptr;
    return body.children[static_cast<std::size_t>(childIndex)];
}

// A coarse test per body that may admit too much. Layers 0 and 3 (mask 9) against a body accepting
// only layer 3 (mask 8) pass as a whole; Classify then refuses the layer 0 collider.
bool BulletScene::BodiesMayTouch(const Body& a, const Body& b) const {
    if (&a == &b) return false;
    if ((a.layers & b.collidesWith) == 0) return false;
    if (a.kind == BodyKind::Static && b.kind == BodyKind::Static) return false;
    if (a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic) return true;
    // Without a dynamic body nothing can be pushed, so such a pair matters only for trigger
    // reports.
    return a.hasTrigger || b.hasTrigger;
}

// Decides for one pair of colliders, both of which must be attached to a body. Triggers are tested
// before dynamic bodies, so a trigger on a dynamic body never counts as a collision.
BulletScene::Rule BulletScene::Classify(const ColliderEntry& a, const ColliderEntry& b) const {
    if (!_layers.Collide(a.layer, b.layer)) return Rule::Ignore;
    const BodyKind ka = a.body->kind, kb = b.body->kind;
    if (a.trigger || b.trigger)
        return ka == BodyKind::Static && kb == BodyKind::Static ? Rule::Ignore : Rule::Trigger;
    if (ka == BodyKind::Dynamic || kb == BodyKind::Dynamic) return Rule::Collision;
    // Two solid colliders with no dynamic body between them, for example when their bodies were
    // paired because of another collider that is a trigger.
    return Rule::None;
}

}  // namespace engine::physics_detail
