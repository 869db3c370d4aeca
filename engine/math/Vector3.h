#pragma once

// A 3D float vector. Coordinates are left-handed: x right, y up, z forward (see Math.h).
//
// - operator== is exact; Approximately(a, b, eps) is true when |a - b| < eps. The default eps 1e-5
//   gives the familiar engine's vector equality (squared difference below 1e-10).
// - Cross uses the usual component formula, so in these left-handed axes Cross(right, up) = forward.
// - Normalized() of a vector shorter than 1e-5 is the zero vector.
// - Lerp clamps t to [0, 1]; LerpUnclamped does not. Slerp (t clamped) turns the direction and lerps the
//   length.
// - Angle is unsigned, in degrees, in [0, 180]; SignedAngle takes the sign of
//   dot(axis, Cross(from, to)) and is positive for 0.
// - Project onto, and ProjectOnPlane with, a zero normal give zero and the input, respectively.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/SmoothDamp.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector4;

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

    // (v.x, v.y, v.z); defined in Vector4.h.
    static constexpr Vector3 FromXYZ(const Vector4& v);

    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
    constexpr float operator[](int index) const {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float magnitude = Magnitude();
        return magnitude > 1e-5f ? Vector3(x / magnitude, y / magnitude, z / magnitude) : Vector3();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr bool operator==(const Vector3& a, const Vector3& b) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }

    static constexpr bool Approximately(Vector3 a, Vector3 b, float eps = 1e-5f) {
        return (a - b).SqrMagnitude() < eps * eps;
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 toTarget = target - current;
        const float sqrDistance = toTarget.SqrMagnitude();
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Angle(Vector3 from, Vector3 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static constexpr Vector3 Project(Vector3 vector, Vector3 onNormal) {
        const float sqrMagnitude = Dot(onNormal, onNormal);
        if (sqrMagnitude < Mathf::Epsilon) return zero;
        return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
    }
    static constexpr Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
        const float sqrMagnitude = Dot(planeNormal, planeNormal);
        if (sqrMagnitude < Mathf::Epsilon) return vector;
        return vector - planeNormal * (Dot(vector, planeNormal) / sqrMagnitude);
    }
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
        return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
        return v;
    }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

    // Whole-vector smooth damp (see SmoothDamp.h).
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return Mathf::detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                                               deltaTime);
    }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector2 Vector2::FromXY(const Vector3& v) {
    return {v.x, v.y};
}
constexpr Vector2 Vector2::FromXZ(const Vector3& v) {
    return {v.x, v.z};
}

// Directions turn by the angle between them (about their common normal) and lengths lerp. Zero
// vectors lerp; opposite directions turn about an axis perpendicular to a.
inline Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    if (cosine > 0.9999f) return LerpUnclamped(dirA, dirB, t).Normalized() * length;
    Vector3 axis = Cross(dirA, dirB);
    if (axis.SqrMagnitude() < 1e-12f) {
        axis = Cross(dirA, right);
        if (axis.SqrMagnitude() < 1e-6f) axis = Cross(dirA, up);
    }
    axis.Normalize();
    // Rodrigues' rotation of dirA about axis (perpendicular to dirA) by t * angle.
    const float angle = std::acos(cosine) * t;
    const Vector3 rotated = dirA * std::cos(angle) + Cross(axis, dirA) * std::sin(angle);
    return rotated * length;
}

}  // namespace engine
