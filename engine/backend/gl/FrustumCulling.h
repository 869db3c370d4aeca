#pragma once
// Frustum culling of draw items: a mesh whose world bounds lie wholly outside one of the six
// planes of the camera's view-projection is not sent to the GPU. The planes come straight from
// the matrix (the rows' sums and differences), so the test matches what the projection clips.
// Bounds are the world box around the mesh's local bounds under the item's matrix (what
// Renderer::bounds() computes); skinned meshes are always drawn, since blend shape deltas may
// reach past the rest-pose bounds.

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);
    // False only when the box is certainly outside.
    bool Intersects(const Bounds& box) const;
    // Left, right, bottom, top, near, far: a point p is inside plane (n, w) when dot(n, p) + w >= 0.
    const std::array<Vector4, 6>& Planes() const { return _planes; }
    // The world box of local `bounds` under `localToWorld`.
    static Bounds WorldBounds(const Bounds& local, const Matrix4x4& localToWorld);

private:
    std::array<Vector4, 6> _planes;  // xyz normal pointing inside, w offset
};

}  // namespace engine::gl
