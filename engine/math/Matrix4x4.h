#pragma once

// A 4x4 float matrix for transforms and projections.
//
// Storage is column-major: m[col * 4 + row], so the array uploads to OpenGL as is; operator()(row, col)
// reads and writes elements. Vectors are columns: M * v, and A * B applies B first.
//
// - A default-constructed matrix is the identity.
// - TRS(t, r, s) = Translate(t) * Rotate(r) * Scale(s): scale, then rotate, then translate.
// - MultiplyPoint divides by w (for projections); MultiplyPoint3x4 ignores the bottom row (for
//   transforms, faster); MultiplyVector uses the upper 3x3 only (directions).
// - Inverse() of a singular matrix is the zero matrix.
// - LookAt(from, to, up) is an object-to-world transform placed at from with +z toward to and +y as
//   close to up as possible; it is not a view matrix.
//
// Projections follow OpenGL: clip space x, y, z all in [-1, 1] after the divide, depth -1 at the near
// plane and +1 at the far plane. They expect view (camera) space to be right-handed looking down -z,
// with x right and y up. World space is left-handed with the camera looking along +z, so a camera's
// world-to-view matrix is Scale(1, 1, -1) * Inverse(camera TRS without scale): a point in front of
// the camera at view depth d has view z = -d.
// - Perspective(fovY in degrees, aspect = width / height, near > 0, far > near).
// - Ortho(left, right, bottom, top, near, far), with near and far as distances along -z.
// Degenerate arguments (zero aspect, near == far, left == right, bottom == top, fov outside (0, 180))
// throw std::invalid_argument.

#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                   0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr float& operator()(int row, int col) { return m[Index(row, col)]; }
    constexpr float operator()(int row, int col) const { return m[Index(row, col)]; }

    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 result;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
                result.m[col * 4 + row] = sum;
            }
        }
        return result;
    }

    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        Vector4 result;
        for (int row = 0; row < 4; ++row)
            result[row] = a.m[row] * v.x + a.m[4 + row] * v.y + a.m[8 + row] * v.z + a.m[12 + row] * v.w;
        return result;
    }

    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        const Vector3 v = MultiplyPoint3x4(p);
        const float w = 1.0f / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
        return v * w;
    }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) result.m[row * 4 + col] = m[col * 4 + row];
        return result;
    }
    Matrix4x4 Inverse() const;

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

private:
    static constexpr int Index(int row, int col) {
        if (row < 0 || row > 3 || col < 0 || col > 3)
            throw std::out_of_range("Matrix4x4 row and column must be 0 to 3");
        return col * 4 + row;
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{{}};

}  // namespace engine
