/*
 * Turns a collider component and a world scale into a Bullet shape with a centre and a volume.
 * BuildShape picks a builder by the collider's dynamic type, and the builder bakes the scale into
 * the dimensions or vertices it hands to Bullet. ValidMesh guards the mesh path; when it fails, or
 * the type is unknown, the result has no shape, so callers must test the pointer. No state is kept
 * between calls.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/internal/BulletConvert.h"

namespace engine::physics_detail {

namespace {
constexpr float kDefaultMargin = 0.04f;
constexpr float kHullMargin = 0.01f;

Vector3 Abs(Vector3 v) {
    return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

// Negative sizes or scales mirror the box, so the half extents are made positive. Size (2, 1, 1)
// at scale (1, -3, 0.2) gives half extents (1, 1.5, 0.1), a margin of 0.01 and a volume of 1.2.
BuiltShape Box(const BoxCollider& box, Vector3 scale) {
    const Vector3 half = Abs(Vector3::Scale(box.Size(), scale)) * 0.5f;
    BuiltShape out;
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    const float smallest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(kDefaultMargin, smallest * 0.1f));
    out.shape = std::move(shape);
    // Left in object-local units: the scale is not applied to the centre, here or in the sphere
    // and capsule builders.
    out.center = box.Center();
    out.volume = 8.0f * half.x * half.y * half.z;
    return out;
}

BuiltShape Sphere(const SphereCollider& sphere, Vector3 scale) {
    const Vector3 s = Abs(scale);
    // A Bullet sphere cannot become an ellipsoid, so the largest axis scale wins: radius 0.5 at
    // (1, 2, -3) gives 1.5.
    const float radius = std::fabs(sphere.Radius()) * std::max({s.x, s.y, s.z});
    BuiltShape out;
    out.shape = std::make_unique<btSphereShape>(radius);
    out.center = sphere.Center();
    out.volume = 4.0f / 3.0f * Mathf::PI * radius * radius * radius;
    return out;
}

BuiltShape Capsule(const CapsuleCollider& capsule, Vector3 scale) {
    const Vector3 s = Abs(scale);
    const int axis = capsule.Direction();
    const float along = s[axis];
    // The modulo picks the two axes across the capsule; the larger scale wins because the
    // cross-section must stay round.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::fabs(capsule.Radius()) * across;
    // Bullet wants the length between the cap centres, so both radii come off the full height.
    // Axis 1, radius 0.5, height 2 and scale (1, 2, 3) give radius 1.5 and cylinder 4 - 3 = 1. A
    // negative result is clamped to 0, which leaves a sphere.
    const float cylinder = std::max(0.0f, std::fabs(capsule.Height()) * along - 2.0f * radius);
    BuiltShape out;
    if (axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
    else if (axis == 2)
        out.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    else
        out.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
    out.center = capsule.Center();
    out.volume = Mathf::PI * radius * radius * (cylinder + 4.0f / 3.0f * radius);
    return out;
}

BuiltShape Mesh(const MeshCollider& meshCollider, Vector3 scale, bool asHull) {
    BuiltShape out;
    const char* problem = nullptr;
    // Must come first: points[0] and the index lookups below rely on these checks.
    if (!ValidMesh(meshCollider.Vertices(), meshCollider.Indices(), problem)) return out;
    std::vector<btVector3> points;
    points.reserve(meshCollider.Vertices().size());
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (const Vector3& v : meshCollider.Vertices()) {
        points.push_back(ToBt(Vector3::Scale(v, scale)));
        lo.setMin(points.back());
        hi.setMax(points.back());
    }
    const btVector3 extent = hi - lo;
    // Volume of the scaled bounding box, not of the mesh itself; a mesh flat along an axis yields
    // 0.
    out.volume = extent.x() * extent.y() * extent.z();
    if (asHull) {
        // The stride is that of btVector3, which carries a fourth component; the hull copies the
        // points, so the local vector may go.
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), static_cast<int>(points.size()),
                                                        static_cast<int>(sizeof(btVector3)));
        hull->optimizeConvexHull();
        hull->setMargin(kHullMargin);
        out.shape = std::move(hull);
        return out;
    }
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    const auto& indices = meshCollider.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        mesh->addTriangle(points[static_cast<std::size_t>(indices[i])],
                          points[static_cast<std::size_t>(indices[i + 1])],
                          points[static_cast<std::size_t>(indices[i + 2])]);
    }
    out.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The BVH shape holds a raw pointer to the triangle data, so its ownership travels with the
    // result; moving the unique_ptr keeps the address.
    out.mesh = std::move(mesh);
    return out;
}
}  // namespace

bool ValidMesh(const std::vector<Vector3>& vertices, const std::vector<int>& indices, const char*& problem) {
    if (vertices.size() < 3) {
        problem = "fewer than three vertices";
        return false;
    }
    // An empty list needs its own test, since 0 % 3 is 0.
    if (indices.empty() || indices.size() % 3 != 0) {
        problem = "the index count is not a positive multiple of three";
        return false;
    }
    for (const Vector3& v : vertices) {
        if (!IsFinite(v)) {
            problem = "a vertex is not finite";
            return false;
        }
    }
    for (int i : indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
            problem = "an index is out of range";
            return false;
        }
    }
    return true;
}

BuiltShape BuildShape(const Collider& collider, Vector3 worldScale, bool asHull) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return Box(*box, worldScale);
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
        return Sphere(*sphere, worldScale);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
        return Capsule(*capsule, worldScale);
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return Mesh(*mesh, worldScale, asHull);
    return {};
}

Vector3 LocalCenter(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->Center();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->Center();
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule->Center();
    return Vector3::zero;
}

bool IsMeshCollider(const Collider& collider) {
    return dynamic_cast<const MeshCollider*>(&collider) != nullptr;
}

}  // namespace engine::physics_detail
