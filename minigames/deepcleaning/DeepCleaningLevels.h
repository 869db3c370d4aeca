#pragma once
// The level templates of the deep-cleaning mini-game, one per variant index, each a
// DeepCleaningLevel (its record) with the seat, its stains, the hose, the vacuum, the camera and
// the canvas with both inputs:
//
//   0 "Aa"  a sky-blue armchair in a mint room, its seat splashed with coffee and mud
//   1 "Ab"  a coral sofa in a sunny yellow room, its seat grey with dust and soot
//   2 "Ac"  a mint lounge chair in a lavender room, its seat streaked with olive grime
//
// The seat's cushion faces up under a camera that looks down at it along the hose's aim, so the
// spray lands where the player sees the gun point. Its top is one fabric panel painted on a
// kFabricTextureSize texture that covers it whole, so every texel can be cleaned. Six darker
// stains on it are the hose's target areas (layer 8), each with the foam its spray leaves.
//
//   Aa
//     SeatCamera      the level's camera
//     Room            wall, floor, rug
//     Seat            frame, arms, back, cushion; Fabric (the painted panel)
//     Stains          Stain_0..5: the hose's target areas, each with its Foam (inactive)
//     Hose, Vacuum    DeepCleaningTools.h
//     SeatCanvas      HoseInput (HoseInputManager, active), VacuumInput (VacuumInputManager, off)
//     FinishParticle  the sparkle over the seat (inactive)

#include <array>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"

namespace game::deepcleaning {

inline constexpr int kLevelCount = 3;
inline constexpr int kStainCount = 6;
inline constexpr float kFabricTop = -2.6f;  // the fabric panel's height (the nozzle moves around y 0)
inline constexpr float kFabricCentreZ = 1.5f;
inline constexpr float kFabricWidth = 3.6f;  // along x
inline constexpr float kFabricDepth = 3.0f;  // along z
inline constexpr float kAimPitch = 55.0f;    // the hose's aim, degrees below the horizontal
inline constexpr const char* kStainsName = "Stains";
inline constexpr const char* kFabricName = "Fabric";
inline constexpr const char* kCanvasName = "SeatCanvas";
inline constexpr const char* kHoseInputName = "HoseInput";
inline constexpr const char* kVacuumInputName = "VacuumInput";
// Texels a shade off the clean colour (the brush's soft edge) count as clean.
inline constexpr int kCleanTolerance = 24;

// The fabrics' clean colours, one per level: the colour counter's entries, in level order.
std::vector<engine::Color> FabricColors();

std::vector<engine::Prefab> MakeDeepCleaningLevels();

}  // namespace game::deepcleaning
