#pragma once
// A collider from a triangle mesh given as plain vertex and index lists (three indices per
// triangle, object-local vertices, scaled by the transform).
//
// The shape is chosen by how the collider is used:
// - on a dynamic rigidbody, or as one of several colliders of a rigidbody: the convex hull of
//   the vertices (a dynamic body cannot carry a concave shape, and hits on a compound must be
//   told apart per collider);
// - otherwise (static, or the only collider of a kinematic body): the exact triangle mesh.
//   Triangle meshes do not touch other triangle meshes.
//
// Invalid data (an index count that is not a multiple of three, an index out of range, fewer
// than three vertices, non-finite coordinates) is logged; the collider then has no shape and
// takes no part in physics until a valid mesh is set. The lists are kept as given.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
