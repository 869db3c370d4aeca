// Building Bullet objects for bodies: shapes, the compound and centre of mass of a rigidbody,
// mass properties and the per-body settings.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace engine::physics_detail {

namespace {

// Bullet's rest timer runs only while both speeds are under their limits; exceeding either one
// resets it.
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s

// Bullet scales velocities by (1 - damping)^dt per step; drag asks for 1 / (1 + drag * dt).
float DampingFor(float drag, float dt) {
    // Also keeps a zero step out of the division below.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // With drag 2 and dt 0.5 the wanted factor is 1 / 2 = 0.5; raised to 1 / 0.5 it is 0.25, so
    // the damping is 0.75. Bullet then computes 0.25^0.5 = 0.5 for the step.
    return 1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
}

// Builds a Bullet factor with 0 on locked axes and 1 on free ones: FreezePositionY alone gives (1,
// 0, 1).
btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return btVector3(HasConstraint(c, x) ? 0.0f : 1.0f, HasConstraint(c, y) ? 0.0f : 1.0f,
                     HasConstraint(c, z) ? 0.0f : 1.0f);
}

// Scale is left out because Bullet poses are rigid; EnsureShape builds it into the shapes instead.
btTransform FramePose(const Transform& t) {
    return MakePose(t.Position(), t.Rotation());
}

}  // namespace

// The centre is scaled first, then rotated, then moved. Centre (1, 0, 0) with scale 2, a quarter
// turn about z and position (5, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
btTransform BulletScene::ColliderPose(const ColliderEntry& entry) const {
    const Transform& t = entry.collider->transform();
    const Quaternion rotation = t.Rotation();
    const Vector3 position = t.Position() + rotation * Vector3::Scale(entry.center, t.LossyScale());
    return MakePose(position, rotation);
}

Bounds BulletScene::WorldBounds(const Collider& collider) {
    // Pending edits must be built first, or the box would describe the previous shape.
    Flush();
    const ColliderEntry* entry = collider._entry;
    // An unregistered collider, or one without a usable shape, yields a zero-size box at its
    // centre.
    if (!entry || !entry->shape) {
        const Transform& t = collider.transform();
        return Bounds(t.Position() + t.Rotation() * Vector3::Scale(LocalCenter(collider), t.LossyScale()),
                      Vector3::zero);
    }
    btVector3 lo, hi;
    entry->shape->getAabb(ColliderPose(*entry), lo, hi);
    Bounds bounds;
    bounds.SetMinMax(FromBt(lo), FromBt(hi));
    return bounds;
}

void BulletScene::EnsureShape(ColliderEntry& entry, bool asHull) {
    const Collider& collider = *entry.collider;
    const Vector3 scale = collider.transform().LossyScale();
    // The hull choice matters for mesh colliders alone; other shapes are not rebuilt when it
    // differs.
    const bool meshKindChanged = IsMeshCollider(collider) && entry.builtAsHull != asHull;
    if (!entry.shapeDirty && !meshKindChanged && entry.builtScale == scale) return;
    BuiltShape built = BuildShape(collider, scale, asHull);
    // The old shape is released here, so the body must already be out of the world;
    // RemoveFromWorld points it at the empty shape for that reason. The shape is replaced before
    // the mesh it was built with.
    entry.shape = std::move(built.shape);
    entry.mesh = std::move(built.mesh);
    entry.center = built.center;
    entry.volume = built.volume;
    entry.builtScale = scale;
    entry.builtAsHull = asHull;
    entry.shapeDirty = false;
    // EntryOf follows this pointer from a Bullet leaf shape back to its collider.
    if (entry.shape) entry.shape->setUserPointer(&entry);
}

// Gathers the masks BodiesMayTouch tests. Colliders on layers 0 and 3 give layers = 1 | 8 = 9.
// Colliders without a shape add nothing, so a body with no shapes at all matches no other body.
void BulletScene::Summarize(Body& body) {
    body.layers = 0;
    body.collidesWith = 0;
    body.hasTrigger = false;
    body.hasSolid = false;
    for (ColliderEntry* entry : body.colliders) {
        entry->layer = entry->collider->gameObject().Layer();
        entry->trigger = entry->collider->IsTrigger();
        if (!entry->shape) continue;
        body.layers |= 1u << entry->layer;
        body.collidesWith |= _layers.Row(entry->layer);
        (entry->trigger ? body.hasTrigger : body.hasSolid) = true;
    }
}

void BulletScene::Rebuild(Body& body) {
    if (body.inWorld) RemoveFromWorld(body);
    if (body.rigidbody)
        RebuildRigid(body);
    else
        RebuildStatic(body);
}

// A static body holds exactly one collider: Reattach creates the body for it and Detach destroys
// the body with it. That is why front() is valid here.
void BulletScene::RebuildStatic(Body& body) {
    ColliderEntry& entry = *body.colliders.front();
    EnsureShape(entry, false);
    Summarize(body);
    if (!entry.shape) return;  // nothing to simulate until the collider gets valid data
    btCollisionObject& object = *body.object;
    object.setCollisionShape(entry.shape.get());
    object.setWorldTransform(ColliderPose(entry));
    // The material flag makes Bullet call OnContactAdded for this object's contacts.
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // Group and mask admit everything because OverlapFilter decides which pairs are kept.
    _world->addCollisionObject(&object, -1, -1);
    // Asleep, it is skipped when boxes are recomputed and does not keep pairs with sleeping bodies
    // busy.
    object.forceActivationState(ISLAND_SLEEPING);
    body.inWorld = true;
}

void BulletScene::RebuildRigid(Body& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& rigid = *body.Rigid();
    body.kind = rigidbody.IsKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
    const bool several = body.colliders.size() > 1;

    const btTransform frame = FramePose(*body.transform);
    const btTransform toFrame = frame.inverse();
    for (ColliderEntry* entry : body.colliders) {
        // Bullet cannot simulate triangle meshes on moving dynamic bodies, so these become hulls.
        // A mesh keeps its triangles only as the sole collider of a kinematic body.
        EnsureShape(*entry, IsMeshCollider(*entry->collider) && (body.kind == BodyKind::Dynamic || several));
        entry->localPose = toFrame * ColliderPose(*entry);
    }
    // Has to follow EnsureShape, since only colliders with a shape count.
    Summarize(body);

    // Centre of mass: volume-weighted mean of the solid colliders (of all, if none is solid).
    btVector3 sum(0, 0, 0);
    // Volume 1 at x = 0 and volume 3 at x = 4 give 12 / 4 = 3.
    float weight = 0.0f;
    for (const ColliderEntry* entry : body.colliders) {
        if (!entry->shape || (body.hasSolid && entry->trigger)) continue;
        // The floor keeps zero-volume shapes in the mean, so weight cannot stay zero once a shape
        // is counted.
        const float w = std::max(entry->volume, 1e-9f);
        sum += entry->localPose.getOrigin() * w;
        weight += w;
    }
    body.centerOfMass = weight > 0.0f ? sum / weight : btVector3(0, 0, 0);
    // Bullet turns a body about its own origin, so the shapes are shifted to put the centre of
    // mass there.
    const btTransform fromCenter(btQuaternion::getIdentity(), -body.centerOfMass);

    body.compound.reset();
    body.children.clear();
    // A body with no shapes still gets simulated, using this placeholder.
    btCollisionShape* shape = &_emptyShape;
    std::size_t live = 0;
    for (const ColliderEntry* entry : body.colliders) live += entry->shape ? 1 : 0;
    for (ColliderEntry* entry : body.colliders) {
        if (!entry->shape) continue;
        const btTransform child = fromCenter * entry->localPose;
        // A lone collider always lands on the origin after the shift, so unless it is rotated
        // against the body its shape is used directly and no compound is needed.
        if (live == 1 && SamePose(child, btTransform::getIdentity())) {
            shape = entry->shape.get();
            break;
        }
        if (!body.compound)
            body.compound = std::make_unique<btCompoundShape>(live > 4, static_cast<int>(live));
        body.compound->addChildShape(child, entry->shape.get());
        // Kept in the same order as the compound's children, so EntryForChild can index it with
        // Bullet's child index.
        body.children.push_back(entry);
    }
    if (body.compound) shape = body.compound.get();
    rigid.setCollisionShape(shape);

    const btTransform world = frame * btTransform(btQuaternion::getIdentity(), body.centerOfMass);
    rigid.setWorldTransform(world);
    // Bullet derives kinematic velocity from the difference between these two poses; a stale one
    // would appear as a sudden jump.
    rigid.setInterpolationWorldTransform(world);

    ApplyMass(body);  // before the flags: Bullet marks a zero-mass body static
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (body.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.hasTrigger && !body.hasSolid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // This overwrites the whole flag set, which also drops the static flag that zero mass put on a
    // kinematic body.
    rigid.setCollisionFlags(flags);
    ApplySettings(body);

    // Adding a body hands it the world's gravity unless the flag set in ApplySettings forbids it,
    // so the settings come first.
    _world->addRigidBody(&rigid, -1, -1);
    if (body.kind == BodyKind::Kinematic) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    body.inWorld = true;
}

void BulletScene::ApplyMass(Body& body) {
    btRigidBody& rigid = *body.Rigid();
    const float mass = body.rigidbody->Mass();
    if (body.kind != BodyKind::Dynamic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        const btCollisionShape* shape = rigid.getCollisionShape();
        // Without inertia the body could not be turned by torque. The formula is 0.4 * mass *
        // 0.25, so mass 2 gives 0.2 about each axis.
        if (shape == &_emptyShape)
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a solid ball of radius 0.5
        else
            shape->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        // setMassProps adds the static flag only for zero mass; make sure a dynamic body has none.
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    }
    // setMassProps changes only the local inertia; the world-space tensor is derived here from the
    // current rotation, so the pose must be set beforehand.
    rigid.updateInertiaTensor();
}

void BulletScene::ApplySettings(Body& body) {
    btRigidBody& rigid = *body.Rigid();
    const Rigidbody& rb = *body.rigidbody;
    // The result is valid only for the step length it was computed with.
    rigid.setDamping(DampingFor(rb.Drag(), _dampingStep), DampingFor(rb.AngularDrag(), _dampingStep));
    const RigidbodyConstraints c = rb.Constraints();
    rigid.setLinearFactor(FreeAxes(c, RigidbodyConstraints::FreezePositionX,
                                   RigidbodyConstraints::FreezePositionY,
                                   RigidbodyConstraints::FreezePositionZ));
    rigid.setAngularFactor(FreeAxes(c, RigidbodyConstraints::FreezeRotationX,
                                    RigidbodyConstraints::FreezeRotationY,
                                    RigidbodyConstraints::FreezeRotationZ));
    // Bullet's factors scale forces and impulses only; motion already under way on a frozen
    // axis stops here.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    // The flag keeps later world gravity changes from overwriting the zero set below.
    if (rb.UseGravity()) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(ToBt(_gravity));
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
    rigid.setSleepingThresholds(kSleepLinear, kSleepAngular);
    // A live change wakes a sleeping body; during a rebuild inWorld is still false and
    // RebuildRigid sets the activation state itself.
    if (body.kind == BodyKind::Dynamic && body.inWorld) rigid.activate(true);
}

}  // namespace engine::physics_detail
