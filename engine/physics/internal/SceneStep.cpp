// One physics step: pushing transform changes to Bullet, kinematic targets, the Bullet step,
// reading contacts before the solver and writing poses back afterwards.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine::physics_detail {

namespace {

// Scale is left out of the pose; a changed scale is handled by rebuilding the shape instead.
btTransform FramePose(const Transform& t) {
    return MakePose(t.Position(), t.Rotation());
}

// Velocity of the material at a world point: linear velocity plus spin times offset from the
// centre of mass. With v = (1,0,0), spin (0,0,2) and offset (0,1,0) it is (-1,0,0). Static
// colliders are plain collision objects and count as still.
btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    if (!rigid) return btVector3(0, 0, 0);
    return rigid->getVelocityInLocalPoint(point - rigid->getCenterOfMassPosition());
}

}  // namespace

// Flushes twice: first so that the comparisons below run against up-to-date shapes and poses, then
// to rebuild what they marked dirty. The change marks are cleared last because SyncRigid and
// SyncStatic still read them.
void BulletScene::SyncTransforms() {
    Flush();
    _changed.clear();
    for (auto& slot : _slots) {
        if (!slot) continue;
        ColliderEntry& entry = *slot;
        if (entry.collider->gameObject().Layer() != entry.layer && entry.body) MarkDirty(*entry.body);
        if (entry.collider->transform().HasChanged()) _changed.push_back(&entry);
    }
    // A changed transform may also have a new parent: find each changed collider's body again.
    for (ColliderEntry* entry : _changed) Reattach(*entry);
    for (auto& body : _bodies) {
        if (body->dirty) continue;  // rebuilt from the current transforms below
        if (body->rigidbody)
            SyncRigid(*body);
        else
            SyncStatic(*body);
    }
    Flush();
    for (ColliderEntry* entry : _changed) entry->collider->transform().SetHasChanged(false);
    // A rigidbody's transform need not carry a collider, so the loop above may not have reached
    // it.
    for (auto& body : _bodies)
        if (body->rigidbody) body->transform->SetHasChanged(false);
    _changed.clear();
}

void BulletScene::SyncStatic(Body& body) {
    // A body without a rigidbody belongs to a single static collider, so the first entry is the
    // only one.
    ColliderEntry& entry = *body.colliders.front();
    const Transform& t = entry.collider->transform();
    if (!t.HasChanged() || !body.inWorld) return;
    if (t.LossyScale() != entry.builtScale) {
        entry.shapeDirty = true;
        MarkDirty(body);
        return;
    }
    body.object->setWorldTransform(ColliderPose(entry));
    _world->updateSingleAabb(body.object.get());
    // Bullet skips pairs in which neither object is active, so a moved static collider would not
    // be tested against a sleeping body. It is made active until Step puts it back to sleep; the
    // flag keeps it from being listed twice when several syncs precede one step.
    if (!body.awakeForStep) {
        body.awakeForStep = true;
        body.object->forceActivationState(ACTIVE_TAG);
        _awakeStatics.push_back(&body);
    }
}

// Tells a move of the whole body from a change within it. If the body goes from x = 0 to 5 and a
// child collider from 1 to 6, the child is still at 1 in the body frame and a teleport is enough;
// a child at 7 would force a rebuild.
void BulletScene::SyncRigid(Body& body) {
    if (!body.inWorld) return;
    btTransform toFrame;
    bool haveFrame = false;
    for (ColliderEntry* entry : body.colliders) {
        const Transform& t = entry->collider->transform();
        if (!t.HasChanged()) continue;
        if (!haveFrame) {
            toFrame = FramePose(*body.transform).inverse();
            haveFrame = true;
        }
        if (t.LossyScale() != entry->builtScale) {
            entry->shapeDirty = true;
            MarkDirty(body);
            return;
        }
        // A child collider moved relative to the body: the compound changes.
        if (!SamePose(toFrame * ColliderPose(*entry), entry->localPose)) {
            MarkDirty(body);
            return;
        }
    }
    if (body.transform->HasChanged()) Teleport(body);
}

void BulletScene::Teleport(Body& body) {
    btRigidBody& rigid = *body.Rigid();
    // Bullet wants the pose of the centre of mass. An unrotated transform at (10,0,0) with
    // centerOfMass (0,1,0) puts the Bullet body at (10,1,0).
    const btTransform world =
        FramePose(*body.transform) * btTransform(btQuaternion::getIdentity(), body.centerOfMass);
    rigid.setWorldTransform(world);
    rigid.setInterpolationWorldTransform(world);  // a kinematic teleport carries no velocity
    if (body.kind == BodyKind::Dynamic) rigid.activate(true);
    _world->updateSingleAabb(&rigid);
}

// Must run after SyncTransforms, because a request for only a position or only a rotation takes
// the other half from the transform. Requests on a body outside the world stay pending.
void BulletScene::ApplyMoves() {
    for (auto& bodyPtr : _bodies) {
        Body& body = *bodyPtr;
        Rigidbody* rb = body.rigidbody;
        if (!rb || !body.inWorld || (!rb->_hasMovePosition && !rb->_hasMoveRotation)) continue;
        const Vector3 position = rb->_hasMovePosition ? rb->_movePosition : body.transform->Position();
        const Quaternion rotation = rb->_hasMoveRotation ? rb->_moveRotation : body.transform->Rotation();
        rb->_hasMovePosition = rb->_hasMoveRotation = false;
        btRigidBody& rigid = *body.Rigid();
        const btTransform world =
            MakePose(position, rotation) * btTransform(btQuaternion::getIdentity(), body.centerOfMass);
        if (body.kind == BodyKind::Kinematic) {
            // Bullet derives the velocity from the interpolation pose (the last one) to this one.
            rigid.setWorldTransform(world);
            // The transform is not touched yet: this flag makes WriteBack copy the pose after the
            // step.
            body.moveApplied = true;
        } else {
            rigid.setWorldTransform(world);
            rigid.setInterpolationWorldTransform(world);
            rigid.activate(true);
            body.transform->SetPositionAndRotation(position, rotation);
            ClearChanged(body);
        }
    }
}

void BulletScene::ClampAngularVelocity(Body& body) {
    btRigidBody& rigid = *body.Rigid();
    const float max = body.rigidbody->MaxAngularVelocity();
    const btVector3 w = rigid.getAngularVelocity();
    const float length2 = w.length2();
    // With max = 7 and a spin of (0,14,0), 196 > 49 and the factor is 0.5, giving (0,7,0). A zero
    // spin never gets here, so there is no division by zero.
    if (length2 > max * max) rigid.setAngularVelocity(w * (max / std::sqrt(length2)));
}

void BulletScene::Step(float dt) {
    // Also refuses NaN, for which every comparison is false.
    if (!(dt > 0.0f)) return;
    if (dt != _dampingStep) {
        _dampingStep = dt;
        for (auto& body : _bodies)
            if (body->rigidbody && !body->dirty) ApplySettings(*body);
    }
    SyncTransforms();
    ApplyMoves();
    for (auto& body : _bodies)
        if (body->kind == BodyKind::Dynamic && body->inWorld) ClampAngularVelocity(*body);

    // BeforeSolve sets this. If Bullet does not reach the solver, the tracker's BeginStep has not
    // run and EndStep below must be skipped as well.
    _solved = false;
    // Zero substeps make Bullet advance by one step of exactly dt, with no time carried over.
    _world->stepSimulation(dt, 0, dt);

    for (Body* body : _awakeStatics) {
        body->awakeForStep = false;
        body->object->forceActivationState(ISLAND_SLEEPING);
    }
    _awakeStatics.clear();
    WriteBack();
    if (_solved) _tracker.EndStep();
}

void BulletScene::WriteBack() {
    for (auto& bodyPtr : _bodies) {
        Body& body = *bodyPtr;
        if (!body.rigidbody || !body.inWorld) continue;
        btRigidBody& rigid = *body.Rigid();
        // Sleeping dynamic bodies and kinematic ones without a move request keep their transform
        // untouched.
        const bool moved = body.kind == BodyKind::Dynamic ? rigid.isActive() : body.moveApplied;
        body.moveApplied = false;
        if (!moved) continue;
        // Clamped before the step too, but the solver can add spin through contacts.
        if (body.kind == BodyKind::Dynamic) ClampAngularVelocity(body);
        // The reverse of the shift in Teleport: from the centre of mass back to the transform's
        // origin.
        const btTransform frame =
            rigid.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -body.centerOfMass);
        body.transform->SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
        // Otherwise the next sync would take the pose just written for a move made from outside
        // and teleport the body.
        ClearChanged(body);
    }
}

void BulletScene::ClearChanged(Body& body) {
    // The whole path from each collider up to the body: a transform left marked would stop the
    // next change above a collider from reaching it (changes propagate only to unmarked children).
    body.transform->SetHasChanged(false);
    // For a collider on a grandchild of the body, this clears the grandchild and the child, then
    // stops at the body, which is already done.
    for (ColliderEntry* entry : body.colliders)
        for (Transform* t = &entry->collider->transform(); t && t != body.transform; t = t->Parent())
            t->SetHasChanged(false);
}

void BulletScene::BeforeSolve() {
    _solved = true;
    _tracker.BeginStep();
    btDispatcher& dispatcher = *_world->getDispatcher();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        Body* body0 = BodyOf(object0);
        Body* body1 = BodyOf(object1);
        if (!body0 || !body1) continue;
        // A static collider moved into a sleeping body wakes it.
        if (body0->awakeForStep && !object1->isActive()) const_cast<btCollisionObject*>(object1)->activate();
        if (body1->awakeForStep && !object0->isActive()) const_cast<btCollisionObject*>(object0)->activate();
        // Only here could the solver push something, so only here do trigger and ignored points
        // have to be hidden from it.
        const bool responds = object0->hasContactResponse() && object1->hasContactResponse() &&
                              (body0->kind == BodyKind::Dynamic || body1->kind == BodyKind::Dynamic);
        bool haveRelative = false;  // one relative velocity per manifold is enough (the tracker
        btVector3 relative;         // keeps the first point's)
        // Counts down because removeContactPoint moves the last point into the freed place.
        // Removing point 1 of 4 puts point 3 there, which has already been handled.
        for (int j = count - 1; j >= 0; --j) {
            btManifoldPoint& point = manifold->getContactPoint(j);
            const ColliderEntry* a = EntryForSlot(point.m_index0, *body0);
            const ColliderEntry* b = EntryForSlot(point.m_index1, *body1);
            if (!a || !b) continue;
            const Rule rule = Classify(*a, *b);
            // Bullet keeps points up to its breaking threshold and the solver acts on all of
            // them, so every point is a touch (and an enter carries the impact speed).
            const bool touching = point.getDistance() <= manifold->getContactBreakingThreshold();
            if (rule == Rule::Trigger && touching) {
                _tracker.Touch(PairKind::Trigger, *a, *b, nullptr, Vector3::zero);
            } else if (rule == Rule::Collision && touching) {
                const btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
                const ContactPoint contact{FromBt(where), FromBt(point.m_normalWorldOnB),
                                           point.getDistance()};
                if (!haveRelative) {
                    // Velocity of the second object minus that of the first, matching the normal,
                    // which points from the second towards the first. A first object falling at
                    // (0,-3,0) onto a still floor gives (0,3,0).
                    relative = VelocityAt(object1, where) - VelocityAt(object0, where);
                    haveRelative = true;
                }
                _tracker.Touch(PairKind::Collision, *a, *b, &contact, FromBt(relative));
            }
            if (responds && (rule == Rule::Trigger || rule == Rule::Ignore)) {
                // Saved before the removal, since point refers to the very place in the manifold
                // that the removal overwrites.
                _hidden.push_back(HiddenPoint{manifold, point});
                manifold->removeContactPoint(j);
            }
        }
    }
}

void BulletScene::AfterSolve() {
    // Puts each hidden point back into its own manifold, so that Bullet's contact cache is whole
    // again for the next step. The list must end up empty, or the same points would be added again
    // after the next solve.
    for (const HiddenPoint& hidden : _hidden) hidden.manifold->addManifoldPoint(hidden.point);
    _hidden.clear();
}

}  // namespace engine::physics_detail
