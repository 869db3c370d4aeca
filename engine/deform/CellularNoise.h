#pragma once
// Cellular (Worley) noise: one feature point per unit cell at a hashed spot, and F1, the
// distance from a point to the nearest feature point (0 at a feature point, rarely above 1).
// A pure function of the point, continuous, and periodic with period kPeriod on every axis (so
// a scrolling offset can be wrapped without a seam).

#include "engine/math/Vector3.h"

namespace engine::CellularNoise {

inline constexpr int kPeriod = 256;

float F1(const Vector3& p);

}  // namespace engine::CellularNoise
