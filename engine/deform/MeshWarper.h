#pragma once
// Base of the mesh warps (WaveWarper, NoiseWarper). A warp never edits a mesh itself: each frame
// the object's WarpedMesh starts from the rest pose, lets every active and enabled warp on the
// object add its displacement (computed from the rest pose alone, so warps combine by adding
// and their order does not matter) and writes the result. Adding a warp adds the WarpedMesh.

#include <span>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class MeshWarper : public Component {
public:
    // Adds this warp's displacement of each rest vertex to `out`. Returns false, leaving `out`
    // untouched, when the warp is at rest (its parameters move nothing).
    virtual bool AddDisplacement(std::span<const Vector3> restVertices, std::span<const Vector3> restNormals,
                                 std::span<Vector3> out) const = 0;
    // Advances the warp's own clock by `seconds` of scaled frame time (once per frame, before
    // AddDisplacement).
    virtual void Advance(float seconds) = 0;

protected:
    MeshWarper() = default;

private:
    void Awake() final;
};

}  // namespace engine
