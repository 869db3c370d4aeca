#pragma once
// How the d-pad tools turn a ratio into a target on one axis.
//
// BoxMap(a, b, ratio): the box mapping between two editor bounds: mid = (a + b) / 2 and
//   target = mid + |b - mid| * ratio. With |ratio| <= 1 the target stays between the bounds
//   whichever is larger; ratio 0 gives the middle.
//
// ReferenceHeight(max, min) = max - (max - min) / 2, taken once when a tool starts, and
// ReferenceHeightMap(reference, max, min, ratio): from the reference height toward `max` when
//   ratio > 0, else toward `min`, by |ratio| clamped to 1 (the tunnel brush and the soaked shirt
//   move only their height this way). A later change of `min` or `max` moves the end it maps to,
//   not the reference.

#include <cmath>

#include "engine/math/Mathf.h"

namespace game {

constexpr float BoxMap(float a, float b, float ratio) {
    const float mid = (a + b) * 0.5f;
    const float half = b - mid < 0.0f ? mid - b : b - mid;
    return mid + half * ratio;
}

constexpr float ReferenceHeight(float max, float min) {
    return max - (max - min) * 0.5f;
}

inline float ReferenceHeightMap(float reference, float max, float min, float ratio) {
    const float t = engine::Mathf::Clamp01(std::fabs(ratio));
    return engine::Mathf::Lerp(reference, ratio > 0.0f ? max : min, t);
}

}  // namespace game
