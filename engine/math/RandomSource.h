#pragma once

// A seedable pseudo-random source with the familiar engine's range conventions.
//
// - The generator is xoshiro128** (32-bit output), its state filled from the 64-bit seed by
//   splitmix64. Every draw uses only integer operations and correctly rounded float arithmetic
//   (no sin, cos or log), and RandomSource.cpp is compiled without floating-point contraction, so a
//   seed gives the same sequence on every platform.
// - Range(int min, int max) is uniform over [min, max) without modulo bias; it returns min when
//   max <= min.
// - Value() is uniform over [0, 1] with both ends reachable (multiples of 1 / (2^24 - 1)).
// - Range(float a, float b) is a + (b - a) * Value(), kept inside [min(a, b), max(a, b)]; a > b is
//   allowed.
// - InsideUnitCircle and InsideUnitSphere are uniform over the disc and ball (magnitude <= 1),
//   OnUnitSphere over the sphere, RotationUniform over all rotations; all by rejection sampling.
// - No global state: each world owns its instance.

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed) { SetSeed(seed); }

    void SetSeed(uint64_t seed);

    // The next raw 32-bit output.
    uint32_t NextUInt();

    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion RotationUniform();

private:
    // A uniform float in [-1, 1].
    float Signed() { return Value() * 2.0f - 1.0f; }

    uint32_t _state[4] = {};
};

}  // namespace engine
