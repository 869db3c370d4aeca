#pragma once

// A rotation as a unit quaternion (x, y, z, w).
//
// - Angles are in degrees. Euler(x, y, z) turns about z first, then x, then y: q = qy * qx * qz, with
//   each q* = AngleAxis(angle, that axis). EulerAngles() reads the same order back with each angle in
//   [0, 360); x comes out in [0, 90] or [270, 360), so (180, 0, 0) reads back as (0, 180, 180). At
//   x = 90 or 270 (gimbal lock) z reads back as 0 and y carries the combined turn.
// - Positive angles turn clockwise as seen from the tip of the axis (left-hand rule):
//   AngleAxis(90, up) takes forward to right.
// - A default-constructed Quaternion is the identity (not all zeros).
// - operator* composes: (a * b) * v == a * (b * v). operator== is exact; compare rotations with Angle.
// - AngleAxis with a zero axis, LookRotation with a zero forward and Normalized() of a zero quaternion
//   give the identity. LookRotation with up parallel to forward falls back to
//   FromToRotation(forward axis, forward).
// - Lerp normalises and, like Slerp, takes the shorter way (it flips b when Dot(a, b) < 0); both clamp t.
// - Inverse divides the conjugate by the squared norm, so it is exact for non-unit input too.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static const Quaternion identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) = default;

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    // Rotates v by q (q v q^-1 for unit q).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }

    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);

    static Quaternion AngleAxis(float angle, Vector3 axis);
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    Vector3 EulerAngles() const;

    // The rotation whose forward (z) axis points along forward and whose up (y) axis lies in the plane
    // of forward and up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

    static Quaternion Inverse(Quaternion q);

    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    // Turns from toward to by at most maxDegreesDelta (a negative delta turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
