#pragma once
// The geometry of stamps on one paintable: the brush is a sphere in world units, the map holds
// quantised local positions, and the object's transform may rotate, translate and scale
// non-uniformly. A StampFrame is made once per stroke from the local-to-world matrix; for each
// stamp it gives a StampShape: the affine map from a map entry's quantised coordinates straight
// to its world-space offset from the brush centre (so the inside test measures world units under
// any scale), the brush's local bounding box for the grid query, a cell culling test, and the
// radii of the hard core and of the whole brush.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/paint/TexelMap.h"

namespace engine {

struct StampShape {
    float b[9];  // row-major: world offset = B * q + e
    Vector3 e;
    float a[9];        // row-major local-to-world linear part
    Vector3 local;     // the brush centre in local space
    Vector3 localMin;  // local box around the brush (padded), for the grid query
    Vector3 localMax;
    float cellReachSq;  // (radius + world radius of a grid cell)^2: cells farther away are skipped
    float radiusSq;
    float hardRadiusSq;  // full strength inside this

    // Whether a grid cell (its centre in local space) can hold an entry under the brush.
    bool Reaches(const Vector3& cellCentre) const {
        const Vector3 d = cellCentre - local;
        const float wx = a[0] * d.x + a[1] * d.y + a[2] * d.z;
        const float wy = a[3] * d.x + a[4] * d.y + a[5] * d.z;
        const float wz = a[6] * d.x + a[7] * d.y + a[8] * d.z;
        return wx * wx + wy * wy + wz * wz <= cellReachSq;
    }
};

class StampFrame {
public:
    StampFrame(const Matrix4x4& localToWorld, const TexelMap& map);

    // False when the transform is singular (an axis scaled to 0): nothing can be painted.
    bool Valid() const { return _valid; }

    // radius > 0 world units, hardness 0..1.
    StampShape Shape(const Vector3& worldCentre, float radius, float hardness) const;

private:
    bool _valid = false;
    Matrix4x4 _worldToLocal;
    float _a[9] = {};           // local-to-world linear part
    float _b[9] = {};           // the same times the quantisation steps
    float _cellRadius = 0;      // world radius of the sphere around a grid cell (an upper bound)
    Vector3 _inverseRowLength;  // |row i| of the world-to-local linear part: local half-size per world unit
    Vector3 _origin;
    Vector3 _padding;  // a few quantisation steps, so float rounding never loses an edge texel
};

}  // namespace engine
