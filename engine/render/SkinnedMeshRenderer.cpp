/*
 * Stores blend shape weights and applies them to the mesh vertices on the CPU. Setting a weight
 * only updates the list and the pose version; the deformed vertices are computed when BakeMesh
 * runs. Indices are checked against the current mesh through ShapeCount, so without a mesh every
 * index is refused.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

int SkinnedMeshRenderer::ShapeCount() const {
    return _mesh ? _mesh->BlendShapeCount() : 0;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= ShapeCount()) {
        log::Error("skinned renderer on '{}': no blend shape {} (the mesh has {})", gameObject().Name(),
                   index, ShapeCount());
        return 0.0f;
    }
    const auto i = static_cast<std::size_t>(index);
    // The list grows only when a weight is set, so a valid index can lie past its end and then
    // reads as 0.
    return i < _weights.size() ? _weights[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= ShapeCount()) {
        log::Error("skinned renderer on '{}': no blend shape {} (the mesh has {}); weight skipped",
                   gameObject().Name(), index, ShapeCount());
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    if (i >= _weights.size()) _weights.resize(i + 1, 0.0f);
    _weights[i] = weight;
    ++_poseVersion;
}

std::vector<float> SkinnedMeshRenderer::BlendShapeWeights() const {
    std::vector<float> out(static_cast<std::size_t>(ShapeCount()), 0.0f);
    // Stops at the shorter of the two: with three stored weights and a two-shape mesh, the third
    // is left out but stays stored.
    for (std::size_t i = 0; i < out.size() && i < _weights.size(); ++i) out[i] = _weights[i];
    return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!_mesh) {
        out.Clear();
        return;
    }
    // Keeps the target's own name across the assignment below.
    const std::string name = out.Name();
    out = *_mesh;
    out.SetName(name);
    out.ClearBlendShapes();
    std::vector<Vector3> vertices = _mesh->Vertices();
    std::vector<Vector3> normals = _mesh->Normals();
    const std::vector<float> weights = BlendShapeWeights();
    for (std::size_t s = 0; s < weights.size(); ++s) {
        if (weights[s] == 0.0f) continue;
        // A weight of 50 adds half of each delta.
        const float w = weights[s] / 100.0f;
        const BlendShape& shape = _mesh->BlendShapes()[s];
        for (std::size_t v = 0; v < vertices.size(); ++v) vertices[v] += shape.deltaVertices[v] * w;
        if (!shape.deltaNormals.empty() && !normals.empty())
            for (std::size_t v = 0; v < normals.size(); ++v) normals[v] += shape.deltaNormals[v] * w;
    }
    // Added deltas change the length of a normal, so unit length is restored.
    for (Vector3& n : normals) n = n.Normalized();
    out.SetVertices(std::move(vertices));
    out.SetNormals(std::move(normals));
}

}  // namespace engine
