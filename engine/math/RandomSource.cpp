/*
 * Expands a 64-bit seed into four 32-bit words and turns them into integers, floats, points and
 * rotations. Every draw ends in NextUInt, which advances _state, so the number and order of calls
 * decide what later calls return. The geometric methods retry until a point falls inside the unit
 * circle or ball, so they use a varying number of draws.
 */
#include "engine/math/RandomSource.h"

#include <cmath>

namespace engine {
namespace {

// Advances the caller's state as well as returning a mixed value, so two calls in a row on the
// same variable give different outputs.
uint64_t SplitMix64(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1 to 31, because shifting a 32-bit value by 32 is undefined; the callers use 7 and
// 11.
constexpr uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void RandomSource::SetSeed(uint64_t seed) {
    uint64_t mix = seed;
    const uint64_t a = SplitMix64(mix);
    const uint64_t b = SplitMix64(mix);
    _state[0] = static_cast<uint32_t>(a);
    _state[1] = static_cast<uint32_t>(a >> 32);
    _state[2] = static_cast<uint32_t>(b);
    _state[3] = static_cast<uint32_t>(b >> 32);
    // xoshiro must not start from the all-zero state.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

uint32_t RandomSource::NextUInt() {
    // The result and t both read _state[1] before the update below overwrites it.
    const uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const uint32_t t = _state[1] << 9;
    // The order matters: the third and fourth XORs use the words changed by the first two.
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // Returns without using a draw, and keeps span above zero for the modulo below.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracting in 64 bits avoids int overflow; the widest span, 4294967295, still fits in
    // uint32_t.
    const uint32_t span =
        static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(minInclusive));
    // Lemire's multiply-and-reject: unbiased, and usually one draw.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, for example 4 for a span of 6. It is always below span, so the
        // division is skipped when low >= span.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    // The high half lies in [0, span). Range(1, 7) with a draw of 3000000000 has the product
    // 18000000000, whose high half is 4, so it returns 5.
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float RandomSource::Value() {
    // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, gives exactly 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    const float value = minInclusive + (maxInclusive - minInclusive) * Value();
    const float lo = Mathf::Min(minInclusive, maxInclusive);
    const float hi = Mathf::Max(minInclusive, maxInclusive);
    // Rounding can carry value just past an end, and sorted bounds keep the clamp valid when min >
    // max.
    return Mathf::Clamp(value, lo, hi);
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        // Declarators in one declaration are evaluated left to right, so x takes the earlier draw;
        // a seed's sequence depends on that order.
        const float x = Signed(), y = Signed();
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const float x = Signed(), y = Signed(), z = Signed();
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        const float x = Signed(), y = Signed(), z = Signed();
        const float sqrMagnitude = x * x + y * y + z * z;
        // Points near the centre are dropped so normalising them stays accurate.
        if (sqrMagnitude <= 1.0f && sqrMagnitude > 1e-4f) {
            const float inverse = 1.0f / std::sqrt(sqrMagnitude);
            return {x * inverse, y * inverse, z * inverse};
        }
    }
}

Quaternion RandomSource::RotationUniform() {
    // A uniform point on the unit 3-sphere in quaternion space is a uniform rotation.
    for (;;) {
        // About 31% of the points in the 4D cube pass, so a rotation takes around 13 draws on
        // average.
        const float x = Signed(), y = Signed(), z = Signed(), w = Signed();
        const float sqrMagnitude = x * x + y * y + z * z + w * w;
        if (sqrMagnitude <= 1.0f && sqrMagnitude > 1e-4f) {
            const float inverse = 1.0f / std::sqrt(sqrMagnitude);
            return {x * inverse, y * inverse, z * inverse, w * inverse};
        }
    }
}

}  // namespace engine
