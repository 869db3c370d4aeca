/*
 * Holds a mesh's vertices, optional per-vertex attributes, triangle indices, submesh ranges and
 * blend shapes, and keeps them consistent with each other. Setters validate first and store
 * afterwards, so a refused call leaves the mesh as it was. The vertex count is the reference for
 * the rest: vertices go in first, then attributes, triangles and blend shapes that match them.
 * Successful edits end in Changed(), either directly or through RecalculateBounds().
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {
// An empty list means the mesh lacks that attribute, so it stays empty; only lists in use follow
// the new vertex count.
template <class T>
void Resize(std::vector<T>& list, std::size_t count, const T& fill) {
    if (!list.empty()) list.resize(count, fill);
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Instantiate(const Mesh& source) {
    auto copy = std::make_shared<Mesh>(source);
    copy->SetName(source.Name() + " Instance");
    return copy;
}

// Drops all geometry but keeps the name. The submesh count falls to 0, so SetSubMeshCount must
// come before filling submeshes one by one again.
void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _uv.clear();
    _uv2.clear();
    _colors.clear();
    _indices.clear();
    _subMeshes.clear();
    _blendShapes.clear();
    _bounds = Bounds();
    Changed();
}

// Checks without changing anything. An empty list passes for any vertex count; 7 indices fail, and
// so does index 4 with 4 vertices, since the highest valid one is 3.
bool Mesh::ValidIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) const {
    if (indices.size() % 3 != 0) {
        log::Error("mesh '{}': {} indices is not a whole number of triangles; kept the old ones", _name,
                   indices.size());
        return false;
    }
    for (std::uint32_t i : indices)
        if (i >= vertexCount) {
            log::Error("mesh '{}': index {} is out of range for {} vertices; kept the old data", _name, i,
                       vertexCount);
            return false;
        }
    return true;
}

bool Mesh::SetVertices(std::vector<Vector3> vertices) {
    const std::size_t n = vertices.size();
    if (n != _vertices.size()) {
        // The existing triangles must fit the new count before anything is resized. With indices
        // 0, 1, 2, a change to 2 vertices is refused; to replace a mesh by a smaller one, call
        // Clear() first.
        if (!ValidIndices(_indices, n)) return false;
        Resize(_normals, n, Vector3::zero);
        Resize(_tangents, n, Vector4::zero);
        Resize(_uv, n, Vector2::zero);
        Resize(_uv2, n, Vector2::zero);
        Resize(_colors, n, Color::white);
        for (BlendShape& shape : _blendShapes) {
            // Resized even when empty, unlike the optional lists, because each shape must hold one
            // position delta per vertex. Added vertices get zero and so do not move with the
            // shape.
            shape.deltaVertices.resize(n, Vector3::zero);
            Resize(shape.deltaNormals, n, Vector3::zero);
        }
    }
    _vertices = std::move(vertices);
    // Replaces any bounds given through SetBounds and also calls Changed().
    RecalculateBounds();
    return true;
}

// Shared by the per-vertex setters. An empty list is accepted and removes the attribute; any other
// must have exactly one value per vertex, so it is refused while the mesh has no vertices. The
// text in what only serves the log message.
template <class T>
bool Mesh::SetAttribute(std::vector<T>& target, std::vector<T> values, const char* what) {
    if (!values.empty() && values.size() != _vertices.size()) {
        log::Error("mesh '{}': {} {} for {} vertices; kept the old ones", _name, values.size(), what,
                   _vertices.size());
        return false;
    }
    target = std::move(values);
    Changed();
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    return SetAttribute(_normals, std::move(normals), "normals");
}
bool Mesh::SetTangents(std::vector<Vector4> tangents) {
    return SetAttribute(_tangents, std::move(tangents), "tangents");
}
bool Mesh::SetUv(std::vector<Vector2> uv) {
    return SetAttribute(_uv, std::move(uv), "uvs");
}
bool Mesh::SetUv2(std::vector<Vector2> uv2) {
    return SetAttribute(_uv2, std::move(uv2), "uv2s");
}
bool Mesh::SetColors(std::vector<Color> colors) {
    return SetAttribute(_colors, std::move(colors), "colours");
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (!ValidIndices(triangles, _vertices.size())) return false;
    // Collapses the mesh to a single submesh covering the whole list, even an empty one. The size
    // is read here, before the move below takes the list's contents.
    _subMeshes.assign(1, SubMeshDescriptor{0, static_cast<std::uint32_t>(triangles.size())});
    _indices = std::move(triangles);
    RecalculateBounds();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    count = std::max(count, 0);
    if (count == SubMeshCount()) return;
    if (count < SubMeshCount()) {
        _subMeshes.resize(static_cast<std::size_t>(count));
        // Submeshes lie back to back in _indices, so the end of the last one kept is the new
        // length. With ranges (start 0, count 6) and (6, 3), going down to one submesh keeps 6
        // indices.
        _indices.resize(count == 0 ? 0 : _subMeshes.back().indexStart + _subMeshes.back().indexCount);
    } else {
        const auto end = static_cast<std::uint32_t>(_indices.size());
        // New submeshes are empty and start at the end of the index list, ready for
        // SetTriangles(triangles, subMesh) to fill in.
        _subMeshes.resize(static_cast<std::size_t>(count), SubMeshDescriptor{end, 0});
    }
    Changed();
}

SubMeshDescriptor Mesh::GetSubMesh(int index) const {
    // Out of range gives a default descriptor without logging, whereas GetTriangles logs an error.
    if (index < 0 || index >= SubMeshCount()) return {};
    return _subMeshes[static_cast<std::size_t>(index)];
}

std::vector<std::uint32_t> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        log::Error("mesh '{}': no submesh {} (it has {})", _name, subMesh, SubMeshCount());
        return {};
    }
    const SubMeshDescriptor& d = _subMeshes[static_cast<std::size_t>(subMesh)];
    return {_indices.begin() + d.indexStart, _indices.begin() + d.indexStart + d.indexCount};
}

// Replaces one submesh's slice of _indices and moves the ranges after it, so that submeshes stay
// contiguous. With ranges (0, 6) and (6, 3), giving submesh 0 three indices makes them (0, 3) and
// (3, 3).
bool Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        log::Error("mesh '{}': no submesh {} (it has {}); set SubMeshCount first", _name, subMesh,
                   SubMeshCount());
        return false;
    }
    if (!ValidIndices(triangles, _vertices.size())) return false;
    SubMeshDescriptor& d = _subMeshes[static_cast<std::size_t>(subMesh)];
    // Signed 64-bit counts let the shift of the later starts be negative when the slice shrinks.
    const auto oldCount = static_cast<std::int64_t>(d.indexCount);
    const auto newCount = static_cast<std::int64_t>(triangles.size());
    const auto start = _indices.begin() + d.indexStart;
    _indices.erase(start, start + d.indexCount);
    // The position is computed afresh because erase invalidated start.
    _indices.insert(_indices.begin() + d.indexStart, triangles.begin(), triangles.end());
    d.indexCount = static_cast<std::uint32_t>(newCount);
    for (std::size_t i = static_cast<std::size_t>(subMesh) + 1; i < _subMeshes.size(); ++i)
        _subMeshes[i].indexStart = static_cast<std::uint32_t>(_subMeshes[i].indexStart + newCount - oldCount);
    RecalculateBounds();
    return true;
}

void Mesh::SetBounds(const Bounds& bounds) {
    _bounds = bounds;
    Changed();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
    } else {
        // Seeded from the first vertex rather than from zero, so a mesh away from the origin does
        // not get bounds that reach back to it. All vertices count, including those no triangle
        // uses.
        Vector3 lo = _vertices.front(), hi = _vertices.front();
        for (const Vector3& v : _vertices) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        _bounds.SetMinMax(lo, hi);
    }
    Changed();
}

// Sums the face normals at each vertex and normalises the sum, so triangles sharing a vertex are
// shaded smoothly; a hard edge needs separate vertices. Reversing a triangle's index order flips
// its contribution.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3::zero);
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const std::uint32_t a = _indices[i], b = _indices[i + 1], c = _indices[i + 2];
        // Length is twice the triangle's area: larger faces weigh more.
        const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.Normalized();
    _normals = std::move(normals);
    Changed();
}

// Finds the exact name, or returns -1 without logging; AddBlendShape relies on this to see whether
// a name is free.
int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _blendShapes.size(); ++i)
        if (_blendShapes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= BlendShapeCount()) {
        log::Error("mesh '{}': no blend shape {} (it has {})", _name, index, BlendShapeCount());
        return {};
    }
    return _blendShapes[static_cast<std::size_t>(index)].name;
}

bool Mesh::AddBlendShape(std::string name, std::vector<Vector3> deltaVertices,
                         std::vector<Vector3> deltaNormals) {
    if (name.empty() || GetBlendShapeIndex(name) >= 0) {
        log::Error("mesh '{}': blend shape name '{}' is empty or taken; not added", _name, name);
        return false;
    }
    // Position deltas are required for every vertex, while normal deltas may be left out
    // altogether but not supplied in part.
    if (deltaVertices.size() != _vertices.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != _vertices.size())) {
        log::Error(
            "mesh '{}': blend shape '{}' has {} vertex and {} normal deltas for {} vertices; not added",
            _name, name, deltaVertices.size(), deltaNormals.size(), _vertices.size());
        return false;
    }
    // Appended at the end, so the indices of existing shapes stay the same.
    _blendShapes.push_back(BlendShape{std::move(name), std::move(deltaVertices), std::move(deltaNormals)});
    Changed();
    return true;
}

void Mesh::ClearBlendShapes() {
    _blendShapes.clear();
    Changed();
}

}  // namespace engine
