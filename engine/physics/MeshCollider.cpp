/*
 * Takes over a triangle mesh, checks it and signals the base class that the shape is out of date.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    const char* problem = nullptr;
    if (!physics_detail::ValidMesh(vertices, indices, problem))
        log::Error("MeshCollider on '{}': {}; the collider has no shape until a valid mesh is set",
                   gameObject().Name(), problem);
    // Rejected lists replace the old ones too, so ShapeChanged() must run either way.
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    ShapeChanged();
}

}  // namespace engine
