/*
 * Finds the distance to the nearest feature point by folding the input into one period and testing
 * the 27 cells around it. Each cell's point is hashed from its wrapped indices, so nothing is
 * stored and the pattern repeats.
 */
#include "engine/deform/CellularNoise.h"

#include <cmath>
#include <cstdint>

namespace engine::CellularNoise {

namespace {

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// C++ remainders keep the sign, hence the second step: -1 % 256 is -1, and (-1 + 256) % 256 is
// 255.
int Wrap(int i) {
    return ((i % kPeriod) + kPeriod) % kPeriod;
}

float Unit(std::uint32_t h) {
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

Vector3 FeaturePoint(int x, int y, int z) {
    std::uint32_t h = Mix(static_cast<std::uint32_t>(Wrap(x)) * 0x8da6b343U ^
                          static_cast<std::uint32_t>(Wrap(y)) * 0xd8163841U ^
                          static_cast<std::uint32_t>(Wrap(z)) * 0xcb1ab31fU);
    const float fx = Unit(h);
    h = Mix(h);
    const float fy = Unit(h);
    h = Mix(h);
    const float fz = Unit(h);
    // The hash uses wrapped indices but the position does not: cell -1 borrows the spot of cell
    // 255 yet stays next to cell 0, which keeps the seam continuous.
    return {static_cast<float>(x) + fx, static_cast<float>(y) + fy, static_cast<float>(z) + fz};
}

}  // namespace

float F1(const Vector3& point) {
    // Folding into one period first keeps the cell indices small for any input.
    auto fold = [](float v) {
        if (!std::isfinite(v)) return 0.0f;
        const double period = kPeriod;
        return static_cast<float>(v - std::floor(v / period) * period);
    };
    const Vector3 p(fold(point.x), fold(point.y), fold(point.z));
    const int cx = static_cast<int>(std::floor(p.x));
    const int cy = static_cast<int>(std::floor(p.y));
    const int cz = static_cast<int>(std::floor(p.z));
    float best = 1e30f;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Vector3 d = FeaturePoint(cx + dx, cy + dy, cz + dz) - p;
                best = std::fmin(best, d.SqrMagnitude());
            }
    return std::sqrt(best);
}

}  // namespace engine::CellularNoise
