/*
 * Looks the filter up on each call and reads its shared mesh, so asking never makes a clone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::RenderMesh() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

}  // namespace engine
