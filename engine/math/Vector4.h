/*
 * Four-component arithmetic in which w is treated like x, y and z: it counts in lengths, dot
 * products, comparisons and interpolation, and nothing here divides by it implicitly. The header
 * also supplies the body of Vector3::FromXYZ, which Vector3.h can only declare, so code that calls
 * that conversion must include this one.
 */
#pragma once

// A 4D float vector (homogeneous points, shader parameters).
//
// - operator== is exact; Approximately(a, b, eps) is true when |a - b| < eps.
// - Vector4(Vector3, w) builds a homogeneous vector (w = 1 for a point, 0 for a direction);
//   Vector3::FromXYZ drops w without dividing.
// - Normalized() of a vector shorter than 1e-5 is the zero vector.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Starts at 0, so a default Vector4 is the zero vector, unlike a default Quaternion, whose w
    // is 1.
    float w = 0.0f;

    static const Vector4 zero;
    static const Vector4 one;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Explicit, so a Vector3 never turns into a Vector4 unnoticed; leaving out w_ gives a
    // direction.
    explicit constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Returns a reference for writing through the index. Any index outside 0 to 3, negatives
    // included, reaches the default case and throws.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index must be 0 to 3");
        }
    }
    constexpr float operator[](int index) const {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Vector4 index must be 0 to 3");
        }
    }

    // Includes w, so the point (3, 4, 0, 1) gives 26, not the 25 of its 3D part.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        const float magnitude = Magnitude();
        // Divides by the 4D length, not by w: (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8).
        return magnitude > 1e-5f ? Vector4(x / magnitude, y / magnitude, z / magnitude, w / magnitude)
                                 : Vector4();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr bool operator==(const Vector4& a, const Vector4& b) = default;
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        // With homogeneous values, a point plus a direction keeps w = 1.
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        // Subtracting two points with w = 1 leaves w = 0, a direction.
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    // d is a copy, so v /= v.w uses the old w throughout: (2, 4, 6, 2) becomes (1, 2, 3, 1).
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }

    static constexpr bool Approximately(Vector4 a, Vector4 b, float eps = 1e-5f) {
        // A difference in w alone can make this false, as with a point and a direction that share
        // x, y and z.
        return (a - b).SqrMagnitude() < eps * eps;
    }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // Blends w as well: halfway between w = 1 and w = 0 the result has w = 0.5.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        // Each component is chosen separately, w included, so the result can mix both inputs.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

// Defined after the struct, because a constexpr object needs a complete type; one also sets w to
// 1.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

// Reading v's members needs the full Vector4, hence the definition here. (2, 4, 6, 2) gives (2, 4,
// 6); divide by w first where the projected point is wanted.
constexpr Vector3 Vector3::FromXYZ(const Vector4& v) {
    return {v.x, v.y, v.z};
}

}  // namespace engine
