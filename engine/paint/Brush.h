#pragma once
// What one stamp of paint does: a sphere of `radius` world units around the stamp centre, fully
// strong out to `hardness * radius` and fading to nothing at `radius` (linearly in the squared
// distance: a rounded edge that needs no square root per texel), scaled by `opacity`. The blend
// mode says what a texel moves toward:
//
//   Replace     all four channels toward `color` (at full strength the texel becomes `color`);
//   AlphaBlend  "over" compositing: rgb toward `color.rgb` and alpha toward opaque, by the
//               strength times `color.a`;
//   Restore     all four channels toward the paintable's reference texture (cleaning).
//
// Texels move in whole 8-bit steps: each channel moves by its difference to the target times
// the strength (in 1/256ths), rounded away from the texel's value, so a stamp of non-zero
// strength moves a texel at least one step and repeated soft stamps always arrive at the target
// exactly (a restored texel ends equal to its reference, not one step short). The stamps of one
// Paint() call combine before rounding, in batches of up to 64 (see PaintStamps.h).

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

enum class BlendMode : std::uint8_t { Replace, AlphaBlend, Restore };

struct Brush {
    float radius = 0.1f;    // world units, > 0
    float hardness = 1.0f;  // 0..1: the fraction of the radius painted at full strength
    Color32 color{255, 255, 255, 255};
    float opacity = 1.0f;  // 0..1
    BlendMode mode = BlendMode::Replace;
};

// One texel written by a stamp: its index in the texture (y * width + x) and its value before
// and after. Counters update from these, so reading a count never scans the texture.
struct TexelChange {
    std::uint32_t texel;
    Color32 before;
    Color32 after;
};

}  // namespace engine
