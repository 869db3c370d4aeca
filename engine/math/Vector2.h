/*
 * A small value type for 2D arithmetic: the binary operators return new vectors, and the compound
 * ones assign that result back. The length-based methods build on SqrMagnitude, with explicit
 * thresholds where a near-zero length would spoil a division. Smooth damping is handed to the
 * template shared with Vector3.
 */
#pragma once

// A 2D float vector (screen positions, drag deltas, ratios).
//
// - operator== is exact; Approximately(a, b, eps) is true when |a - b| < eps. The default eps 1e-5
//   gives the familiar engine's vector equality (squared difference below 1e-10).
// - Normalized() of a vector shorter than 1e-5 is the zero vector.
// - Lerp clamps t to [0, 1]; LerpUnclamped does not.
// - Angle is unsigned, in degrees, in [0, 180]; SignedAngle is positive counter-clockwise (x toward y).
// - FromXY and FromXZ drop a component of a Vector3; Vector3(Vector2) sets z = 0.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/SmoothDamp.h"

namespace engine {

// A declaration is enough here, since FromXY and FromXZ take references. Vector3.h includes this
// header, so including it back would be circular.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // (v.x, v.y) and (v.x, v.z); defined in Vector3.h.
    static constexpr Vector2 FromXY(const Vector3& v);
    // Code that calls this or FromXY needs Vector3.h for the body.
    static constexpr Vector2 FromXZ(const Vector3& v);

    // Returns a reference, so v[1] = 3 writes y; the const overload returns a copy.
    constexpr float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Vector2 index must be 0 or 1");
    }
    constexpr float operator[](int index) const {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Vector2 index must be 0 or 1");
    }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        const float magnitude = Magnitude();
        // A NaN magnitude fails the comparison too and gives the zero vector.
        return magnitude > 1e-5f ? Vector2(x / magnitude, y / magnitude) : Vector2();
    }
    void Normalize() { *this = Normalized(); }

    friend constexpr bool operator==(const Vector2& a, const Vector2& b) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }

    static constexpr bool Approximately(Vector2 a, Vector2 b, float eps = 1e-5f) {
        // Compares squares to avoid a root. The test is strict, so eps = 0 is false even for equal
        // vectors.
        return (a - b).SqrMagnitude() < eps * eps;
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // With t outside [0, 1] this extrapolates: from (0, 0) to (2, 0), t = 1.5 gives (3, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 toTarget = target - current;
        const float sqrDistance = toTarget.SqrMagnitude();
        // The zero test prevents a division by zero below. A negative delta must skip the squared
        // comparison, which would lose its sign, so that it moves away from target.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From (0, 0) toward (3, 4) with a delta of 2, the unit direction (0.6, 0.8) gives (1.2,
        // 1.6); a delta of -2 gives (-1.2, -1.6).
        return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        // A zero or tiny vector has no usable direction, so the angle is reported as 0 instead of
        // dividing.
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the quotient slightly beyond 1 or -1, where acos would return NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the z component of the 3D cross product: from right to up it is 1 *
        // 1 - 0 * 0 = 1, giving 90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        // inNormal must have unit length, but may point to either side. (1, -1) against (0, 1) has
        // a dot product of -1 and becomes (1, 1).
        return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // Only a vector that is too long pays for the root: (3, 4) limited to 2 becomes (1.2,
        // 1.6).
        if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
        return v;
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        // Works per component, so the result may equal neither input: (1, 5) and (2, 3) give (1,
        // 3).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    // Whole-vector smooth damp (see SmoothDamp.h).
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        // currentVelocity is updated in place; the caller must keep it between steps for the
        // motion to stay smooth.
        return Mathf::detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed,
                                               deltaTime);
    }
};

// Vector2 is complete from here on, so the constants can be constexpr; inline lets every including
// source file share one definition.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
