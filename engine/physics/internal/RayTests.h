#pragma once
// Internal: a ray against one collision shape. Spheres, boxes and capsules are solved in closed
// form (exact, and much cheaper than Bullet's general convex ray cast); other shapes (hulls,
// triangle meshes) go through Bullet's own single-object ray test.
//
// The ray runs from `from` to `to`; a hit reports the fraction of that segment and the world
// normal facing the ray. A ray that starts inside a convex shape does not hit it.

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

struct RayHit {
    btScalar fraction = 1.0f;
    btVector3 normal{0, 0, 0};
};

// Tests against `shape` at `pose` (which belongs to `object`, for the fallback); reports a hit
// only closer than `maxFraction`.
bool RayTestShape(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                  const btCollisionShape& shape, const btTransform& pose, btScalar maxFraction, RayHit& hit);

}  // namespace engine::physics_detail
