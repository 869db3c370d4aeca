#pragma once
// Procedural meshes, centred on the origin, with normals (pointing out of the surface), uvs in
// 0..1 and clockwise front faces (see Mesh.h). Sizes are the familiar engine's primitive sizes
// by default. Curved surfaces share vertices along their smooth directions and duplicate them
// at uv seams and hard edges (caps, box faces), so normals stay exact there.
//
//   Box(size)                        24 vertices, one quad per face; each face's uv spans 0..1
//                                     as seen from outside.
//   Sphere(radius, lon, lat)          uv sphere: u once around y (the seam faces -z), v from the
//                                     south pole (0) to the north pole (1).
//   Cylinder(radius, height, seg)     along y from -height/2 to +height/2, with caps.
//   Capsule(radius, height, seg, rings)  total height (at least 2 radius) along y; hemispherical
//                                     ends, v from bottom (0) to top (1).
//   Cone(radius, height, seg)         base at -height/2, apex at +height/2, with a base cap.
//   Torus(major, minor, seg, sides)   ring in the xz plane around y, tube radius minor.
//   Plane(size, xSeg, zSeg)           xz grid facing +y, size.x by size.y, uv (0, 0) at -x -z.
//   RoundedBox(size, radius, seg)     a box whose edges and corners are rounded with `radius`
//                                     (clamped to half the smallest side), seg steps per
//                                     rounded quarter; each face's uv spans 0..1.
//
// Segment counts below the minimum (3 around, 1 along, 2 latitude rings) are raised to it.
// AddBlendShape builds a blend shape from a displacement function of each vertex's position and
// normal; the normal deltas come from recomputing the normals of the displaced mesh.

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine::Primitives {

std::shared_ptr<Mesh> Box(Vector3 size = Vector3::one);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudeSegments = 24, int latitudeSegments = 16);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 32,
                            int sides = 16);
std::shared_ptr<Mesh> Plane(Vector2 size = Vector2(10.0f, 10.0f), int xSegments = 10, int zSegments = 10);
std::shared_ptr<Mesh> RoundedBox(Vector3 size = Vector3::one, float radius = 0.1f, int segments = 4);

using Displacement = std::function<Vector3(const Vector3& position, const Vector3& normal)>;
// Adds a blend shape whose full weight moves each vertex by displacement(position, normal).
// Returns false (logged) under the same rules as Mesh::AddBlendShape.
bool AddBlendShape(Mesh& mesh, std::string name, const Displacement& displacement);

}  // namespace engine::Primitives
