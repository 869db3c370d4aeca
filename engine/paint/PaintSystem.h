#pragma once
// The painting kit's per-world state: the paintables painters can reach (the active and enabled
// ones, which register in OnEnable and leave in OnDisable) and the cache of texel maps, so
// paintables that share a mesh and a texture size share one map. A cached map is built from the
// mesh's current version and kept while some paintable holds it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/paint/TexelMap.h"

namespace engine {

class Mesh;
class Paintable;

class PaintSystem final : public WorldSystem {
public:
    explicit PaintSystem(World&) {}

    // The current world's paint system (throws std::logic_error without a world).
    static PaintSystem& Get() { return World::Current().GetSystem<PaintSystem>(); }

    // Active and enabled paintables in the order they were enabled; a handle may read empty.
    const std::vector<Ref<Paintable>>& Paintables() const { return _paintables; }

    // The map of submesh `subMesh` of `mesh` for a width x height texture.
    std::shared_ptr<const TexelMap> MapFor(const Mesh& mesh, int subMesh, int width, int height);

private:
    friend class Paintable;
    void Add(Paintable& paintable);
    void Remove(Paintable& paintable);

    struct CachedMap {
        std::uint64_t mesh;
        std::uint64_t version;
        int subMesh;
        int width;
        int height;
        std::weak_ptr<const TexelMap> map;
    };
    std::vector<CachedMap> _maps;
    std::vector<Ref<Paintable>> _paintables;
};

}  // namespace engine
