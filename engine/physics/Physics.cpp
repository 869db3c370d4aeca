/*
 * Checks the arguments of physics queries and settings, then passes them to the Bullet scene of
 * the current world. Bad values are stopped here with a log entry and an empty or false result, so
 * they do not reach Bullet. The overloads that take a Ray unpack it and call the ones that take an
 * origin and direction, which hold the checks. Layer mask and trigger choice travel together as
 * one QueryFilter. No state is kept here: each call looks up the current scene again.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/internal/BulletConvert.h"
#include "engine/physics/internal/BulletScene.h"

namespace engine {

namespace {
using physics_detail::CurrentScene;
using physics_detail::IsFinite;
using physics_detail::QueryFilter;

// Only Ignore leaves triggers out; UseGlobal and Collide both give true.
QueryFilter Filter(LayerMask mask, QueryTriggerInteraction triggers) {
    return QueryFilter{mask.value, triggers != QueryTriggerInteraction::Ignore};
}

// Checks a ray's arguments; false (after logging the fault) when nothing can be found.
bool ValidRay(const char* query, Vector3 origin, Vector3 direction, float maxDistance) {
    // The limit is on the squared length, so a direction shorter than about 1e-6 counts as zero:
    // (1e-7, 0, 0) squares to 1e-14 and is refused. Longer ones need not be unit length to pass.
    // maxDistance is tested for NaN alone, because infinity is its normal default.
    if (!IsFinite(origin) || !IsFinite(direction) || direction.SqrMagnitude() < 1e-12f ||
        std::isnan(maxDistance)) {
        log::Error(
            "Physics::{}: origin and direction must be finite and the direction non-zero; nothing found",
            query);
        return false;
    }
    // A zero or negative distance is no fault: it finds nothing and logs nothing.
    return maxDistance > 0.0f;
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    if (!ValidRay("Raycast", origin, direction, maxDistance)) return false;
    // The null hit pointer asks for a yes or no answer without details.
    return CurrentScene().Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    // When the arguments are refused, hit keeps what the caller had in it, so read it only after a
    // true result.
    if (!ValidRay("Raycast", origin, direction, maxDistance)) return false;
    return CurrentScene().Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRay("RaycastAll", origin, direction, maxDistance)) return {};
    return CurrentScene().RaycastAll(origin, direction, maxDistance, Filter(layerMask, triggers));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask layerMask, QueryTriggerInteraction triggers) {
    if (!ValidRay("SphereCast", origin, direction, maxDistance)) return false;
    // Written as a negated comparison so that NaN fails it too. Zero is refused here, while
    // OverlapSphere accepts it.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        log::Error("Physics::SphereCast: radius {} must be positive and finite; nothing found", radius);
        return false;
    }
    return CurrentScene().SphereCast(origin, radius, direction, maxDistance, Filter(layerMask, triggers),
                                     &hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         LayerMask layerMask, QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!IsFinite(position) || !std::isfinite(radius) || radius < 0.0f) {
        log::Error("Physics::OverlapSphere: position and radius must be finite, radius >= 0; nothing found");
        return {};
    }
    // The shape lives on the stack and serves this one query; it is not added to the world.
    const btSphereShape sphere(radius);
    return CurrentScene().Overlap(sphere,
                                  btTransform(btQuaternion::getIdentity(), physics_detail::ToBt(position)),
                                  Filter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    if (!IsFinite(center) || !IsFinite(halfExtents) || !physics_detail::IsFinite(orientation) ||
        halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f) {
        log::Error("Physics::OverlapBox: values must be finite and half extents >= 0; nothing found");
        return {};
    }
    btBoxShape box(physics_detail::ToBt(halfExtents));
    // Bullet rounds box edges by the margin, so a thin box needs a smaller one. The margin is a
    // tenth of the smallest half extent, capped at 0.04: half extents (1, 0.2, 0.5) give 0.02, (1,
    // 1, 1) give 0.04, and a flat box with a zero extent gives 0. setMargin keeps the outer size
    // of the box.
    box.setMargin(std::min({0.04f, halfExtents.x * 0.1f, halfExtents.y * 0.1f, halfExtents.z * 0.1f}));
    return CurrentScene().Overlap(box, physics_detail::MakePose(center, orientation),
                                  Filter(layerMask, triggers));
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both layers are checked before the matrix is touched, so one bad index leaves all pairs as
    // they were.
    if (!physics_detail::LayerMatrix::Valid(layer1) || !physics_detail::LayerMatrix::Valid(layer2)) {
        log::Error("Physics::IgnoreLayerCollision: layers {} and {} must be in 0..31; ignored", layer1,
                   layer2);
        return;
    }
    // The scene stores whether two layers collide, the opposite of this parameter, hence the
    // negation here and in GetIgnoreLayerCollision.
    CurrentScene().SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!physics_detail::LayerMatrix::Valid(layer1) || !physics_detail::LayerMatrix::Valid(layer2)) {
        log::Error("Physics::GetIgnoreLayerCollision: layers {} and {} must be in 0..31", layer1, layer2);
        return false;
    }
    return !CurrentScene().Layers().Collide(layer1, layer2);
}

void Physics::SyncTransforms() {
    CurrentScene().SyncTransforms();
}

Vector3 Physics::Gravity() {
    return CurrentScene().Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    // A non-finite gravity would spread into the velocity and then the pose of falling bodies.
    if (!IsFinite(gravity)) {
        log::Error("Physics::SetGravity: gravity must be finite; ignored");
        return;
    }
    CurrentScene().SetGravity(gravity);
}

}  // namespace engine
