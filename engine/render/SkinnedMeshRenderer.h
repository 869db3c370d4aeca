#pragma once
// A renderer with its own mesh and per-blend-shape weights (0 = rest shape, 100 = full delta;
// values outside 0..100 extrapolate, as the familiar engine allows). Weights are kept by blend
// shape index of the current mesh; a mesh change keeps the weights of the indices both share.
// An index outside the mesh's blend shapes is logged and skipped (reads give 0).
//
// BakeMesh() writes the posed mesh (vertices and normals with the weighted deltas added; the
// other attributes and indices copied) for drawing or inspection.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    std::shared_ptr<Mesh> RenderMesh() const override { return _mesh; }

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    // One weight per blend shape of the current mesh (missing ones are 0).
    std::vector<float> BlendShapeWeights() const;

    // Bumped by every weight change (for a backend that caches the posed mesh).
    std::uint64_t PoseVersion() const { return _poseVersion; }

    void BakeMesh(Mesh& out) const;

private:
    int ShapeCount() const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<float> _weights;
    std::uint64_t _poseVersion = 0;
};

}  // namespace engine
