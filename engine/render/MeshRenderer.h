#pragma once
// Draws the mesh of the MeshFilter on the same object with the renderer's materials.

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    // The MeshFilter's mesh, or null without a filter or mesh.
    std::shared_ptr<Mesh> RenderMesh() const override;
};

}  // namespace engine
