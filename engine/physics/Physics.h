#pragma once
// Queries and settings of the current world's physics, as static calls.
//
// Queries
// - Raycast: the nearest hit along a ray, up to maxDistance (infinite by default). A ray that
//   starts inside a convex collider does not hit that collider. RaycastAll: every collider hit,
//   one hit each (its nearest), sorted by distance. SphereCast: a sphere swept along the ray;
//   colliders it overlaps at the start are not reported. OverlapSphere / OverlapBox: every
//   collider overlapping the volume, in a fixed order.
// - Rays meet spheres, boxes and capsules exactly; sphere casts (and contacts) see box edges
//   rounded by Bullet's collision margin (up to 0.04 m).
// - Filters: `layerMask` selects the colliders' layers (the collision matrix does not apply to
//   queries); `triggers` says whether trigger colliders count (UseGlobal: they do).
// - Queries see the physics world as of the last step or SyncTransforms(): a transform moved
//   since is found at its old place until then. Colliders enabled since are found at once.
// - A zero or non-finite direction, or a non-finite or negative radius, is logged and finds nothing.
// - Returned Collider pointers are valid for the current frame (a collider is destroyed at the
//   earliest at the end of the frame); keep a Ref<Collider> to hold one longer. RaycastHit holds
//   its collider by Ref.
//
// Settings
// - Layer collision matrix (32 layers, all pairs collide by default), gravity (0, -9.81, 0).

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

struct Physics {
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr LayerMask DefaultRaycastLayers{~(1u << IgnoreRaycastLayer)};
    static constexpr LayerMask AllLayers = LayerMask::Everything();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, LayerMask layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           LayerMask layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, LayerMask layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity,
        LayerMask layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Layers outside 0..31 are logged and ignored (GetIgnoreLayerCollision reports false).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Pushes every transform changed since the last step to the physics world now.
    static void SyncTransforms();

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);  // non-finite values are logged and ignored
};

}  // namespace engine
