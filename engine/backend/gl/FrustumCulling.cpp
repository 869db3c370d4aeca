/*
 * Takes six clip planes from a view-projection matrix and tests world boxes, made from local ones
 * by WorldBounds, against them.
 */
#include "engine/backend/gl/FrustumCulling.h"

#include <cmath>

namespace engine::gl {

Frustum::Frustum(const Matrix4x4& m) {
    const auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Clip space keeps -w <= x <= w, so (r3 + r0) dotted with a point is >= 0 on the inner side.
    // The planes are not normalised; only the sign of the result counts.
    _planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vector3 c = box.center, e = box.extents;
    for (const Vector4& p : _planes) {
        // The box's corner furthest along the plane's normal: outside if even it is behind.
        const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        // With normal (1, 0, 0), w = 1 and extent 1, a centre at x = -3 gives -1 (outside), one at
        // x = -2 gives 0 (kept).
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + reach < 0.0f) return false;
    }
    return true;
}

Bounds Frustum::WorldBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 centre = m.MultiplyPoint3x4(local.center);
    Vector3 extents;
    // Absolute values stop rotated axes cancelling: half-extents 1 and 1 turned by 45 degrees give
    // 0.71 + 0.71 = 1.41.
    for (int row = 0; row < 3; ++row)
        extents[row] = std::abs(m(row, 0)) * local.extents.x + std::abs(m(row, 1)) * local.extents.y +
                       std::abs(m(row, 2)) * local.extents.z;
    return Bounds(centre, extents * 2.0f);
}

}  // namespace engine::gl
