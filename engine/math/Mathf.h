#pragma once

// Scalar maths in the familiar engine style: Mathf::Clamp, Mathf::Lerp, Mathf::DeltaAngle, ...
//
// Edge-case results the game relies on:
// - Lerp and LerpAngle clamp t to [0, 1]; the Unclamped forms do not.
// - InverseLerp(a, a, v) is 0.
// - DeltaAngle returns the shortest signed difference in (-180, 180].
// - Repeat(t, length) is in [0, length]; PingPong(t, length) bounces between 0 and length.
// - Sign(0) is 1.
// - Round and RoundToInt round halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// - FloorToInt, CeilToInt and RoundToInt saturate at the int range and map NaN to 0, so no input is
//   undefined behaviour.
// - Approximately(a, b) compares with a tolerance relative to the larger magnitude (1e-6 of it), with
//   a floor of 8 * Epsilon for values near zero.
// - Epsilon is the smallest positive (subnormal) float, as in the familiar engine; it is not the
//   machine epsilon.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float f) {
    return f < 0.0f ? -f : f;
}
constexpr int Abs(int value) {
    return value < 0 ? -value : value;
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Exp(float power) {
    return std::exp(power);
}
inline float Sin(float f) {
    return std::sin(f);
}
inline float Cos(float f) {
    return std::cos(f);
}
inline float Tan(float f) {
    return std::tan(f);
}
inline float Asin(float f) {
    return std::asin(f);
}
inline float Acos(float f) {
    return std::acos(f);
}
inline float Atan(float f) {
    return std::atan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}

// Rounds to the nearest integer, halves to even, independent of the floating-point environment.
inline float Round(float f) {
    const float lower = std::floor(f);
    const float diff = f - lower;
    if (diff > 0.5f) return lower + 1.0f;
    if (diff < 0.5f) return lower;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

namespace detail {
// float -> int without undefined behaviour: saturates at the int range, NaN gives 0.
inline int SaturatingToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}
}  // namespace detail

inline int FloorToInt(float f) {
    return detail::SaturatingToInt(std::floor(f));
}
inline int CeilToInt(float f) {
    return detail::SaturatingToInt(std::ceil(f));
}
inline int RoundToInt(float f) {
    return detail::SaturatingToInt(Round(f));
}

constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Hermite smoothing between from and to, t clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// Wraps t into [0, length].
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Bounces t back and forth between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Shortest signed difference from current to target, in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Lerp along the shortest way around the circle; t clamped to [0, 1].
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Deterministic 2D gradient noise (improved Perlin on a fixed permutation), in [0, 1]. It repeats
// every 256 units on each axis and is 0.5 at integer lattice points.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
