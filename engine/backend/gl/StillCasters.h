#pragma once
// Which shadow casters have kept still, so their depth can be drawn into the sun's map once and
// reused while the camera, the sun and they stay as they are (ShadowPass.h).
//
// A caster is identified by its renderer and described by everything that decides the depth it
// draws: the mesh, its version, the renderer's pose version (blend shapes), its local-to-world
// matrix and the submeshes it draws. A caster is still once that description has been the same
// for `SettleFrames` updates in a row: a tool that moves every frame never is, a table is after
// its first frames, and a tool that pauses becomes still a few frames into the pause.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine::gl {

struct CasterKey {
    std::uint64_t renderer = 0;  // instance id
    std::uint64_t mesh = 0;      // asset id
    std::uint64_t version = 0;
    std::uint64_t pose = 0;
    std::uint64_t subMeshes = 0;  // a hash of the drawn submeshes' index ranges
    Matrix4x4 localToWorld;

    bool operator==(const CasterKey&) const = default;
};

class StillCasters {
public:
    static constexpr int SettleFrames = 8;

    // Takes this frame's casters (any order, one per renderer) and sets still[i] for casters[i].
    // Casters not in the list are forgotten.
    void Update(std::span<const CasterKey> casters, std::vector<bool>& still);

private:
    struct Entry {
        CasterKey key;
        int sameFor = 0;  // updates in a row with this key
    };
    std::vector<Entry> _entries, _next;  // by renderer id
    std::vector<std::size_t> _order;
};

}  // namespace engine::gl
