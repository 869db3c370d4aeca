/*
 * Precomputes, for one object transform and texel map, what all stamps share, then derives each
 * stamp's shape from it. The constructor does the matrix work once; Shape adds only the centre,
 * radius and hardness. Callers check Valid() before using the shapes.
 */
#include "engine/paint/StampShape.h"

#include <cmath>

namespace engine {

StampFrame::StampFrame(const Matrix4x4& localToWorld, const TexelMap& map)
    : _worldToLocal(localToWorld.Inverse()), _origin(map.Origin()) {
    const Vector3 step = map.Step();
    bool finite = true;
    float frobenius = 0;
    for (int row = 0; row < 3; ++row) {
        float inverseLength = 0;
        for (int col = 0; col < 3; ++col) {
            const float v = localToWorld(row, col);
            _a[row * 3 + col] = v;
            // Scaling each column by the map's step lets _b take grid steps straight to world
            // offsets, while _a takes local offsets.
            _b[row * 3 + col] = v * step[col];
            frobenius += v * v;
            inverseLength += _worldToLocal(row, col) * _worldToLocal(row, col);
            finite = finite && std::isfinite(v) && std::isfinite(_worldToLocal(row, col));
        }
        _inverseRowLength[row] = std::sqrt(inverseLength);
    }
    const Vector3 a0(_a[0], _a[3], _a[6]), a1(_a[1], _a[4], _a[7]), a2(_a[2], _a[5], _a[8]);
    const float det = Vector3::Dot(a0, Vector3::Cross(a1, a2));
    // A zero determinant means the object is flattened, so no inverse exists to bring centres into
    // local space.
    _valid = finite && std::isfinite(det) && det != 0.0f && _worldToLocal != Matrix4x4::zero;
    // The largest stretch of the transform is at most the Frobenius norm of its linear part; a
    // cell's corners are sqrt(3) / 2 of its side from its centre.
    _cellRadius = std::sqrt(frobenius) * map.CellSize() * 0.8661f;
    const Bounds bounds = map.LocalBounds();
    const float size = bounds.extents.Magnitude() + bounds.center.Magnitude();
    _padding = step * 2.0f + Vector3(1, 1, 1) * (size * 1e-6f);
}

StampShape StampFrame::Shape(const Vector3& worldCentre, float radius, float hardness) const {
    StampShape s;
    const Vector3 local = _worldToLocal.MultiplyPoint3x4(worldCentre);
    // Subtracting in local space cancels the translation, so s.e is the world-space offset from
    // the stamp centre to the map origin.
    const Vector3 o = _origin - local;
    for (int i = 0; i < 9; ++i) {
        s.a[i] = _a[i];
        s.b[i] = _b[i];
    }
    s.e = {_a[0] * o.x + _a[1] * o.y + _a[2] * o.z, _a[3] * o.x + _a[4] * o.y + _a[5] * o.z,
           _a[6] * o.x + _a[7] * o.y + _a[8] * o.z};
    s.local = local;
    // A world sphere reaches radius times the inverse row's length along each local axis: at
    // uniform scale 2, radius 1 gives 0.5, plus padding.
    const Vector3 half = _inverseRowLength * radius + _padding;
    s.localMin = local - half;
    s.localMax = local + half;
    const float reach = (radius + _cellRadius) * 1.0001f;
    s.cellReachSq = reach * reach;
    const float hard = radius * hardness;
    s.radiusSq = radius * radius;
    // Radius 2 with hardness 0.5 gives squared radii of 4 and 1.
    s.hardRadiusSq = hard * hard;
    return s;
}

}  // namespace engine
