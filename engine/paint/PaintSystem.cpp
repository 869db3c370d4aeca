/*
 * Serves texel maps from a cache of weak pointers, building one only when no live entry matches,
 * and keeps the list of registered paintables, dropping dead handles whenever that list is
 * changed.
 */
#include "engine/paint/PaintSystem.h"

#include <algorithm>

#include "engine/paint/Paintable.h"
#include "engine/render/Mesh.h"

namespace engine {

std::shared_ptr<const TexelMap> PaintSystem::MapFor(const Mesh& mesh, int subMesh, int width, int height) {
    std::erase_if(_maps, [](const CachedMap& c) { return c.map.expired(); });
    for (const CachedMap& c : _maps) {
        if (c.mesh == mesh.AssetId() && c.version == mesh.Version() && c.subMesh == subMesh &&
            c.width == width && c.height == height)
            if (auto map = c.map.lock()) return map;
    }
    const std::vector<std::uint32_t> triangles = mesh.GetTriangles(subMesh);
    auto map = std::make_shared<const TexelMap>(
        TexelMap::Build(width, height, TexelMap::Surface{mesh.Vertices(), mesh.Uv(), triangles}));
    // The cache stores only a weak pointer, so the returned pointer keeps the map alive. A mesh
    // with a new version misses the old entry and gets a fresh map.
    _maps.push_back({mesh.AssetId(), mesh.Version(), subMesh, width, height, map});
    return map;
}

void PaintSystem::Add(Paintable& paintable) {
    std::erase_if(_paintables, [](const Ref<Paintable>& p) { return !p; });
    _paintables.emplace_back(paintable);
}

void PaintSystem::Remove(Paintable& paintable) {
    std::erase_if(_paintables, [&](const Ref<Paintable>& p) { return !p || p.Get() == &paintable; });
}

}  // namespace engine
