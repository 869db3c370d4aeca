#pragma once
// The look of the wheels of the wheel of fortune level, built from the mini-games' scene kit.
// A wheel faces the camera (its front toward -z) and stands at its builder's origin:
//
//   <wheel>            Wheel (SoftWheel or RewardedWheel), InputEventHandler, a box collider over
//                      the disc (a touch asks for a spin)
//     Glow             a soft disc of light behind the rim (pulsed by the golden wheel's shine)
//     Turning          the part that turns (WheelObject)
//       Slice0..5      Slice: a coloured wedge, clockwise from the upper left (slice k's centre
//                      at 120 - 60 k degrees, so slice (6 - t) mod 6 is under the pointer at the
//                      z angle -30 - 60 t); its faces stand near the rim, reading outward:
//         Money        a gold coin over the amount
//         Tool         (tool slices) a white badge with a wrench over "TOOL"
//       Pegs, Hub
//     Rim              the rim (the soft wheel's green or white rim), with bulbs on the golden one
//     Pointer          the coral pointer at the top
//     Cap              the hub cap; on the soft wheel it shows the free spins left ("1/1")
//     RewardTarget     where a winning face flies: in front of the hub, upright
//     Particles        the sparkle burst shown at the stop (Particles)
//
// Each wheel is given its slices' layout (kind, money, tool id) as a table.

#include <array>

#include "core/config/MiniGameTypes.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "meta/wheel/TargetSlice.h"

namespace game::wheel {

class SoftWheel;

struct SliceLayout {
    TargetSlice kind;
    int money;
    int toolId = -1;  // -1: a money slice
};

using WheelLayout = std::array<SliceLayout, 6>;

inline constexpr float kWheelRadius = 2.05f;

// The free-spin wheel under `b` (a money-only wheel).
SoftWheel& BuildSoftWheel(engine::ObjectBuilder& b);

// The golden rewarded wheel offering the tools of `kind`, and the default one (money only).
engine::Prefab MakeRewardedWheelPrefab(MiniGameTypes kind);
engine::Prefab MakeDefaultRewardedWheelPrefab();

// The slices of the soft wheel and of the golden wheels.
const WheelLayout& SoftWheelLayout();
const WheelLayout& GoldenWheelLayout();

}  // namespace game::wheel
