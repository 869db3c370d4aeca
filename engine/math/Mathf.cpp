/*
 * Evaluates gradient noise over an integer lattice: PerlinNoise finds the cell holding the point,
 * hashes its four corners through kPermutation, lets Gradient turn each hash into a slope value,
 * and blends the four with Fade weights. The table is built at compile time and is constant, so
 * the result depends on the two coordinates alone.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine::Mathf {
namespace {

// A fixed permutation of 0..255, built once by a Fisher-Yates shuffle driven by splitmix64 from a
// constant seed, then doubled so lookups need no wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint64_t state = 0x5eedC0FFEE123457ull;
    for (int i = 255; i > 0; --i) {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const int j = static_cast<int>(z % static_cast<uint64_t>(i + 1));
        const uint8_t tmp = p[i];
        p[i] = p[j];
        p[j] = tmp;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<uint8_t, 512> kPermutation = MakePermutation();

// Quintic whose first and second derivatives are 0 at t = 0 and t = 1, so neighbouring cells join
// without visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// One of eight gradient directions (four axis-aligned, four diagonal) dotted with (x, y).
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const int xi = FloorToInt(x);
    const int yi = FloorToInt(y);
    const float xf = x - std::floor(x);
    const float yf = y - std::floor(y);
    // The mask also wraps negative cells: x = -0.25 has floor -1, which gives cell 255 with xf =
    // 0.75.
    const int X = xi & 255;
    const int Y = yi & 255;
    const float u = Fade(xf);
    const float v = Fade(yf);
    // The largest index is 255 + 255 + 1 = 511, the table's last entry. X + 1 = 256 reads the same
    // value as index 0, which keeps the repeat seamless.
    const int aa = kPermutation[kPermutation[X] + Y];
    const int ab = kPermutation[kPermutation[X] + Y + 1];
    const int ba = kPermutation[kPermutation[X + 1] + Y];
    const int bb = kPermutation[kPermutation[X + 1] + Y + 1];
    const float x1 = LerpUnclamped(Gradient(aa, xf, yf), Gradient(ba, xf - 1.0f, yf), u);
    const float x2 = LerpUnclamped(Gradient(ab, xf, yf - 1.0f), Gradient(bb, xf - 1.0f, yf - 1.0f), u);
    const float n = LerpUnclamped(x1, x2, v);
    return Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace engine::Mathf
