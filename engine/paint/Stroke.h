#pragma once
// Stamp placement along a stroke. A painter that moved from `from` to `to` since its last stamp
// stamps n = ceil(|to - from| / spacing) times at equal steps after `from`, the last one exactly
// at `to` (once at `to` when it did not move), so consecutive stamps are never more than
// `spacing` apart however fast the painter moves, and a resting painter keeps painting where it
// rests. A move that would take more than MaxStampsPerStroke stamps is taken as a jump (the
// object was teleported): it is logged and stamped once at `to`.

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

inline constexpr int MaxStampsPerStroke = 65536;

// Appends the stamp centres to `out`. `spacing` > 0.
void StrokeStamps(const Vector3& from, const Vector3& to, float spacing, std::vector<Vector3>& out);

}  // namespace engine
