/*
 * Copies lazily: _owned lets later calls reuse the copy until SetSharedMesh clears it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!_owned) {
        _mesh = _mesh ? Mesh::Instantiate(*_mesh) : std::make_shared<Mesh>();
        _owned = true;
    }
    return _mesh;
}

}  // namespace engine
