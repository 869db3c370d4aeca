#pragma once
// Internal: Bullet shapes from collider components.
//
// Shapes are built at the transform's world scale (Bullet shapes are not rescaled afterwards;
// a scale change rebuilds them). Box shapes keep Bullet's collision margin inside the box
// (at most 0.04, at most a tenth of the smallest half extent), so the faces are exact and edges
// and corners are rounded by that margin; convex hulls get a 0.01 margin around them.

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;  // nullptr when the collider's data makes no shape
    std::unique_ptr<btTriangleMesh> mesh;     // kept alive with a triangle mesh shape
    Vector3 center;                           // object-local centre offset of the shape
    float volume = 0.0f;
};

// `asHull` turns a mesh collider into its convex hull; other colliders ignore it.
BuiltShape BuildShape(const Collider& collider, Vector3 worldScale, bool asHull);

// The object-local centre offset of a collider (zero for meshes).
Vector3 LocalCenter(const Collider& collider);

bool IsMeshCollider(const Collider& collider);

// Whether a mesh's lists make valid triangles; `problem` names the first fault otherwise.
bool ValidMesh(const std::vector<Vector3>& vertices, const std::vector<int>& indices, const char*& problem);

}  // namespace engine::physics_detail
