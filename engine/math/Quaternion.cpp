/*
 * Builds, combines and reads back rotations held as quaternions. LookRotation makes an orthonormal
 * basis and hands it to FromBasis, or falls back to FromToRotation when up gives no usable side
 * direction; RotateTowards measures with Angle and then steps with SlerpUnclamped. A quaternion
 * and its negation are the same rotation, so the comparing and blending methods look at the sign
 * of the dot product. Degenerate input mostly ends in identity rather than in a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Wraps degrees into [0, 360).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative angle such as -1e-9 becomes 359.999999999, which rounds to 360 as a float;
    // this brings it back to 0.
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

// The quaternion of the rotation matrix with columns right, up, forward (an orthonormal basis).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // m[row][col]: column 0 = r, column 1 = u, column 2 = f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is not small, so the divisions by s stay
    // accurate. A half turn about up has diagonal (-1, 1, -1) and trace -1, lands in the m11
    // branch with s = 4, and gives (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Normalized() const {
    const float magnitude = std::sqrt(Dot(*this, *this));
    if (magnitude < 1e-12f) return identity;
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Abs makes q and -q compare as equal, and Min keeps rounding from pushing acos out of its
    // domain. The cutoff below corresponds to roughly 0.16 degrees.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Rotations within float noise of each other read as equal.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const float length = axis.Magnitude();
    if (length < 1e-6f) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    // Dividing by length lets callers pass an axis that is not normalised: 90 degrees about (0, 2,
    // 0) gives (0, 0.7071, 0, 0.7071).
    const Vector3 v = axis * (std::sin(half) / length);
    return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of half the angle. Near 0 the vector part has no reliable direction, so a
    // fixed axis stands in; the angle is then close to 0 or 360.
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3(q.x / s, q.y / s, q.z / s);
    }
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::EulerAngles() const {
    // For R = Ry(b) Rx(a) Rz(c): m12 = -sin a, (m10, m11) = cos a (sin c, cos c),
    // (m02, m22) = cos a (sin b, cos b). Double precision keeps the round trip tight near the poles.
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const double sinX = std::clamp(2.0 * (qw * qx - qy * qz), -1.0, 1.0);
    const double rad2deg = 180.0 / 3.14159265358979323846;
    double ex, ey, ez;
    // This holds when x is within about 0.08 degrees of straight up or down. Euler(90, 50, 20)
    // reads back as (90, 30, 0), which is the same rotation.
    if (std::abs(sinX) > 0.999999) {
        // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        ex = (sinX > 0.0 ? 90.0 : -90.0);
        ey = std::atan2(-m20, m00) * rad2deg;
        ez = 0.0;
    } else {
        ex = std::asin(sinX) * rad2deg;
        ey = std::atan2(m02, m22) * rad2deg;
        ez = std::atan2(m10, m11) * rad2deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero) return identity;
    const Vector3 r = Vector3::Cross(up, f);
    // A zero or very short up lands here as well as a parallel one, since up is not normalised
    // before the cross product.
    if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    const Vector3 right = r.Normalized();
    // The up column is rebuilt from the other two because the caller's up need not be
    // perpendicular to f. It needs no normalising, as f and right are perpendicular unit vectors.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 from = fromDirection.Normalized();
    const Vector3 to = toDirection.Normalized();
    if (from == Vector3::zero || to == Vector3::zero) return identity;
    const float dot = Vector3::Dot(from, to);
    if (dot >= 1.0f - 1e-6f) return identity;
    if (dot <= -1.0f + 1e-6f) {
        // Half turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(from, Vector3::right);
        // If from lies along right, the first cross product vanishes, and up is then certain to be
        // perpendicular.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(from, Vector3::up);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 axis = Vector3::Cross(from, to);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which normalises to the
    // half-angle form without trigonometry. Forward to right gives (0, 1, 0, 1), then (0, 0.7071,
    // 0, 0.7071). Opposite directions would give a zero quaternion, hence the earlier branch.
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + dot).Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm < 1e-24f) return identity;
    // Dividing the conjugate by the squared norm gives a true inverse even when q is not of unit
    // length.
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa, wb;
    if (cosine > 0.9995f) {
        // Nearly the same rotation: a normalised lerp avoids dividing by a tiny sine.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(cosine);
        const float sine = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w)
        .Normalized();
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Same short-way choice as in SlerpUnclamped, folded into the weight. The weights are linear,
    // so the turning speed varies slightly with t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w)
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning here avoids dividing by zero below and lands exactly on to.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3. Min stops a larger step from overshooting,
    // while a negative step gives a negative t and turns away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
