#pragma once
// GPU copies of meshes: one vertex array, vertex buffer and index buffer per mesh asset, keyed
// by AssetId and re-uploaded when the mesh's Version() changed (mesh warps and any other vertex
// edit). A mesh uploaded more than once, or marked dynamic, is then streamed (GL_DYNAMIC_DRAW).
//
// Vertices are interleaved: position (3 floats), normal (3), uv (2), colour (4); missing
// attributes upload as normal (0, 0, 0) (the lit shader then lights it as facing the light),
// uv (0, 0) and white.
//
// Blend shapes: a SkinnedMeshRenderer with non-zero weights gets its own posed copy, keyed by
// the renderer's instance id and rebuilt on the CPU when the mesh version or the renderer's
// PoseVersion() changed (the posed positions and normals are base + weight / 100 * delta, as
// SkinnedMeshRenderer::BakeMesh computes them). With all weights 0 the shared mesh is drawn.
//
// Lifetime: entries hold the mesh weakly. Sweep() deletes the GPU copies of meshes that no
// longer exist, and posed copies not drawn for a while (their renderer may be gone).

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace engine::gl {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    std::uint64_t meshId = 0;
    std::uint64_t version = 0;
    std::uint64_t poseVersion = 0;
    int uploads = 0;
    std::int64_t lastUsedFrame = 0;
    std::weak_ptr<const Mesh> mesh;

    // Draws `count` indices from `start` (one submesh).
    void Draw(std::uint32_t start, std::uint32_t count) const;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The GPU copy of `mesh`, uploaded if it is new or changed. Valid until the next Sweep().
    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh, std::int64_t frame);
    // What `renderer` draws for `mesh` (its RenderMesh()): a posed copy when a blend shape
    // weight is non-zero, else the shared copy.
    const GpuMesh& GetPosed(const SkinnedMeshRenderer& renderer, const std::shared_ptr<Mesh>& mesh,
                            std::int64_t frame);

    void Sweep(std::int64_t frame);
    std::size_t MeshCount() const { return _meshes.size(); }
    std::size_t PosedCount() const { return _posed.size(); }

private:
    void Upload(GpuMesh& gpu, const Mesh& mesh, const std::vector<float>* weights);
    static void Release(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> _meshes;  // by mesh AssetId
    std::unordered_map<std::uint64_t, GpuMesh> _posed;   // by renderer instance id
    std::vector<float> _scratch;
};

}  // namespace engine::gl
