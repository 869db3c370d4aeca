#pragma once
// Mesh: vertex attributes, triangle lists per submesh, bounds and blend shapes, on the CPU. The
// window backend uploads it and re-uploads when Version() changed; nothing here touches a GPU.
//
// - Per-vertex attributes: vertices (required), normals, tangents (xyz direction, w handedness
//   sign), uv, uv2 and colours. An optional attribute is either empty or has exactly one entry per
//   vertex; a setter given another length logs an error and keeps the old data (returns false).
// - Changing the vertex count keeps the optional attributes and blend shapes in step: they are
//   cut or padded (normals, tangents and deltas with zero, uvs with (0, 0), colours with white).
//   Vertices that would leave an index out of range are refused (call Clear() first to rebuild).
// - Triangles: three uint32 indices each, clockwise seen from the front face, so that
//   Cross(b - a, c - a) points out of the front (left-handed axes, see Render.h). Submeshes are
//   consecutive ranges of one index list; SetTriangles(list) makes a single submesh. Each
//   submesh is drawn with the renderer's material of the same index.
// - Bounds (local space) are recomputed by SetVertices and SetTriangles; SetBounds overrides them
//   until the next vertex change. RecalculateNormals averages the area-weighted face normals of
//   the triangles that share a vertex (split vertices keep hard edges).
// - Blend shapes: a name and one delta per vertex for positions (and optionally normals). A
//   SkinnedMeshRenderer weighs them 0..100; a weight of 100 adds the full delta.
// - Version() is bumped by every change. MarkDynamic() hints that the mesh changes often (the
//   backend then streams it instead of keeping a static buffer).
// - Copying (Instantiate) gives an independent mesh with its own AssetId.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"

namespace engine {

struct SubMeshDescriptor {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
    friend bool operator==(const SubMeshDescriptor&, const SubMeshDescriptor&) = default;
};

struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;  // one per vertex
    std::vector<Vector3> deltaNormals;   // one per vertex, or empty
};

class Mesh : public RenderAsset {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}

    // An independent copy named "<name> Instance".
    static std::shared_ptr<Mesh> Instantiate(const Mesh& source);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    // Empties every attribute, index list and blend shape (the name stays).
    void Clear();

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    bool SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return _normals; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    bool SetTangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& Uv() const { return _uv; }
    bool SetUv(std::vector<Vector2> uv);
    const std::vector<Vector2>& Uv2() const { return _uv2; }
    bool SetUv2(std::vector<Vector2> uv2);
    const std::vector<Color>& Colors() const { return _colors; }
    bool SetColors(std::vector<Color> colors);

    // Every submesh's indices, in submesh order.
    const std::vector<std::uint32_t>& Triangles() const { return _indices; }
    // One submesh with these indices (count a multiple of 3, each below VertexCount()).
    bool SetTriangles(std::vector<std::uint32_t> triangles);
    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Adds empty submeshes or drops the last ones (and their indices).
    void SetSubMeshCount(int count);
    SubMeshDescriptor GetSubMesh(int index) const;  // an empty descriptor when out of range
    std::vector<std::uint32_t> GetTriangles(int subMesh) const;
    bool SetTriangles(std::vector<std::uint32_t> triangles, int subMesh);

    const Bounds& bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    void RecalculateNormals();

    int BlendShapeCount() const { return static_cast<int>(_blendShapes.size()); }
    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }
    // -1 when no shape has this name.
    int GetBlendShapeIndex(std::string_view name) const;
    // "" when out of range.
    std::string GetBlendShapeName(int index) const;
    // Names must be unique and non-empty; deltas must match the vertex count.
    bool AddBlendShape(std::string name, std::vector<Vector3> deltaVertices,
                       std::vector<Vector3> deltaNormals = {});
    void ClearBlendShapes();

    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

private:
    template <class T>
    bool SetAttribute(std::vector<T>& target, std::vector<T> values, const char* what);
    bool ValidIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) const;
    void Changed() { BumpVersion(); }

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uv;
    std::vector<Vector2> _uv2;
    std::vector<Color> _colors;
    std::vector<std::uint32_t> _indices;
    std::vector<SubMeshDescriptor> _subMeshes;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    bool _dynamic = false;
};

}  // namespace engine
