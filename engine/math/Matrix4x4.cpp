/*
 * Builds transform and projection matrices and inverts them, writing elements through the
 * range-checked (row, col) accessor. Most builders start from the identity and overwrite what
 * differs, while Perspective starts from zero because its bottom-right element must be 0. LookAt
 * goes through TRS, which goes through Rotate, so a change to the rotation formula reaches all
 * three.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <utility>

namespace engine {

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double a[4][8];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            a[row][col] = (*this)(row, col);
            a[row][col + 4] = row == col ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        // The swap has not happened yet, so this tests the largest candidate left in the column.
        // The limit is absolute, not relative to the scale of the matrix.
        if (std::abs(a[pivot][col]) < 1e-30) return zero;
        if (pivot != col)
            for (int k = 0; k < 8; ++k) std::swap(a[pivot][k], a[col][k]);
        const double scale = 1.0 / a[col][col];
        for (int k = 0; k < 8; ++k) a[col][k] *= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == col || a[row][col] == 0.0) continue;
            // Copied first, because the loop below turns a[row][col] into 0 at k == col while
            // later columns still need the factor.
            const double factor = a[row][col];
            for (int k = 0; k < 8; ++k) a[row][k] -= factor * a[col][k];
        }
    }
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) result(row, col) = static_cast<float>(a[row][col + 4]);
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 result;
    result(0, 3) = t.x;
    result(1, 3) = t.y;
    result(2, 3) = t.z;
    return result;
}

// Expects a unit quaternion, as nothing here normalises it. A 90 degree turn about up has y = w =
// 0.7071, so yy = wy = 1 and column 2 becomes (1, 0, 0): forward goes to right.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 result;
    result(0, 0) = 1.0f - (yy + zz);
    result(0, 1) = xy - wz;
    result(0, 2) = xz + wy;
    result(1, 0) = xy + wz;
    result(1, 1) = 1.0f - (xx + zz);
    result(1, 2) = yz - wx;
    result(2, 0) = xz - wy;
    result(2, 1) = yz + wx;
    result(2, 2) = 1.0f - (xx + yy);
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 result;
    result(0, 0) = s.x;
    result(1, 1) = s.y;
    result(2, 2) = s.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    // Scaling the columns equals Rotate * Scale without a full matrix product.
    for (int row = 0; row < 3; ++row) {
        result(row, 0) *= scale.x;
        result(row, 1) *= scale.y;
        result(row, 2) *= scale.z;
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // The negated range test also rejects a NaN fov.
    if (!(fov > 0.0f && fov < 180.0f))
        throw std::invalid_argument("Perspective: fov must be in (0, 180) degrees");
    if (aspect == 0.0f) throw std::invalid_argument("Perspective: aspect must not be 0");
    if (zNear == zFar) throw std::invalid_argument("Perspective: near and far must differ");
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 result = zero;
    result(0, 0) = f / aspect;
    result(1, 1) = f;
    // With zNear = 1 and zFar = 3 the two depth terms are -2 and -3, so z = -1 gives -1 / 1 = -1
    // and z = -3 gives 3 / 3 = 1.
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = 2.0f * zFar * zNear / depth;
    result(3, 2) = -1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right) throw std::invalid_argument("Ortho: left and right must differ");
    if (bottom == top) throw std::invalid_argument("Ortho: bottom and top must differ");
    if (zNear == zFar) throw std::invalid_argument("Ortho: near and far must differ");
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    // The bottom row stays that of the identity, so w remains 1 and depth is linear in z.
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

}  // namespace engine
