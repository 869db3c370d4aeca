/*
 * Turns Mesh assets into GL buffers that GpuMesh::Draw can render. Get and GetPosed find or create
 * an entry, set up its vertex array on first use, call Upload when the recorded versions no longer
 * match, and stamp the frame. Sweep later frees entries by expired mesh or, for posed copies, by
 * that stamp. Every call here that touches GL, the destructor included, needs the context current.
 */
#include "engine/backend/gl/MeshCache.h"

#include <cstddef>

#include "engine/backend/gl/GlShader.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::gl {

namespace {
constexpr int kFloatsPerVertex = 12;
// 12 floats of 4 bytes make 48 bytes from one vertex to the next; the offsets below and the out[]
// indices in Upload must follow the same layout.
constexpr GLsizei kStride = kFloatsPerVertex * sizeof(float);
// Posed copies not drawn for this many frames are dropped.
constexpr std::int64_t kPosedIdleFrames = 120;

void SetUpVertexArray(GpuMesh& gpu) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    // The vertex array records the element buffer binding and, at each glVertexAttribPointer call,
    // the array buffer bound at that moment. It must therefore be bound first, and vbo before the
    // pointers are set.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    // Turns a float index into a byte offset: the colour starts at float 8, so at byte 32.
    const auto at = [](int floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 3, GL_FLOAT, GL_FALSE, kStride, at(0));
    glEnableVertexAttribArray(Attribute::Normal);
    glVertexAttribPointer(Attribute::Normal, 3, GL_FLOAT, GL_FALSE, kStride, at(3));
    glEnableVertexAttribArray(Attribute::Uv);
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, kStride, at(6));
    glEnableVertexAttribArray(Attribute::Color);
    glVertexAttribPointer(Attribute::Color, 4, GL_FLOAT, GL_FALSE, kStride, at(8));
    // Unbinding keeps a later element buffer bind from changing this vertex array.
    glBindVertexArray(0);
}
}  // namespace

void GpuMesh::Draw(std::uint32_t start, std::uint32_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao);
    // GL wants the offset in bytes: start 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(start) * sizeof(std::uint32_t)));
}

MeshCache::~MeshCache() {
    for (auto& [id, gpu] : _meshes) Release(gpu);
    for (auto& [id, gpu] : _posed) Release(gpu);
}

// GL ignores the name 0 when deleting, so an entry that was not set up can be released too.
// Zeroing the names marks the entry as needing SetUpVertexArray again.
void MeshCache::Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
    gpu.vao = gpu.vbo = gpu.ebo = 0;
}

const GpuMesh& MeshCache::Get(const std::shared_ptr<Mesh>& mesh, std::int64_t frame) {
    // operator[] creates an empty entry for an unknown id, recognised by vao 0. References into an
    // unordered_map survive rehashing, so adding other meshes does not invalidate the returned
    // one.
    GpuMesh& gpu = _meshes[mesh->AssetId()];
    if (gpu.vao == 0) SetUpVertexArray(gpu);
    // The uploads test covers a new entry, whose version 0 could equal the mesh's own.
    if (gpu.uploads == 0 || gpu.version != mesh->Version()) {
        Upload(gpu, *mesh, nullptr);
        gpu.meshId = mesh->AssetId();
        gpu.version = mesh->Version();
        gpu.mesh = mesh;
    }
    gpu.lastUsedFrame = frame;
    return gpu;
}

const GpuMesh& MeshCache::GetPosed(const SkinnedMeshRenderer& renderer, const std::shared_ptr<Mesh>& mesh,
                                   std::int64_t frame) {
    const std::vector<float> weights = renderer.BlendShapeWeights();
    bool posed = false;
    for (float w : weights) posed = posed || w != 0.0f;
    // A renderer whose weights went back to 0 draws the shared copy; its posed entry is no longer
    // stamped and ages out in Sweep.
    if (!posed) return Get(mesh, frame);

    GpuMesh& gpu = _posed[renderer.InstanceId()];
    if (gpu.vao == 0) SetUpVertexArray(gpu);
    // The entry belongs to the renderer, not the mesh, so the mesh id is compared as well: the
    // renderer may have switched meshes.
    if (gpu.uploads == 0 || gpu.meshId != mesh->AssetId() || gpu.version != mesh->Version() ||
        gpu.poseVersion != renderer.PoseVersion()) {
        Upload(gpu, *mesh, &weights);
        gpu.meshId = mesh->AssetId();
        gpu.version = mesh->Version();
        gpu.poseVersion = renderer.PoseVersion();
        gpu.mesh = mesh;
    }
    gpu.lastUsedFrame = frame;
    return gpu;
}

void MeshCache::Upload(GpuMesh& gpu, const Mesh& mesh, const std::vector<float>* weights) {
    const std::size_t n = mesh.Vertices().size();
    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& colors = mesh.Colors();

    // The scratch buffer is shared by all uploads and keeps its capacity between them. 100
    // vertices need 1200 floats.
    _scratch.resize(n * kFloatsPerVertex);
    float* out = _scratch.data();
    for (std::size_t i = 0; i < n; ++i, out += kFloatsPerVertex) {
        Vector3 p = positions[i];
        Vector3 nrm = normals.empty() ? Vector3::zero : normals[i];
        if (weights) {
            for (std::size_t s = 0; s < weights->size(); ++s) {
                // Weights are percentages: 50 with a delta of 0.2 moves the vertex by 0.1.
                const float w = (*weights)[s] / 100.0f;
                if (w == 0.0f) continue;
                const BlendShape& shape = mesh.BlendShapes()[s];
                p += shape.deltaVertices[i] * w;
                if (!shape.deltaNormals.empty() && !normals.empty()) nrm += shape.deltaNormals[i] * w;
            }
            // Adding deltas changes the length, so the normal is made unit length again; a mesh
            // without normals keeps the zero vector.
            if (!normals.empty()) nrm = nrm.Normalized();
        }
        const Vector2 t = uv.empty() ? Vector2::zero : uv[i];
        const Color c = colors.empty() ? Color::white : colors[i];
        out[0] = p.x, out[1] = p.y, out[2] = p.z;
        out[3] = nrm.x, out[4] = nrm.y, out[5] = nrm.z;
        out[6] = t.x, out[7] = t.y;
        out[8] = c.r, out[9] = c.g, out[10] = c.b, out[11] = c.a;
    }
    // Streamed once it has changed after its first upload: warped and posed meshes change often.
    const GLenum usage = (gpu.uploads > 0 || mesh.IsDynamic() || weights) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)), _scratch.data(),
                 usage);
    const auto& indices = mesh.Triangles();
    // No bind is needed for the indices, because binding the vertex array brought its element
    // buffer along.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    glBindVertexArray(0);
    ++gpu.uploads;
}

void MeshCache::Sweep(std::int64_t frame) {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // Shared copies have no idle limit: they stay as long as their mesh lives, drawn or not.
        if (it->second.mesh.expired()) {
            Release(it->second);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _posed.begin(); it != _posed.end();) {
        // A copy last drawn at frame 100 goes at frame 220. If its renderer draws again, GetPosed
        // builds a new one.
        if (it->second.mesh.expired() || frame - it->second.lastUsedFrame >= kPosedIdleFrames) {
            Release(it->second);
            it = _posed.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
