#pragma once
// The template of the dust-blowing mini-game:
//
//   BlowClean                   BlowCleanMiniGameManager, ToolSetHandler (stored inactive)
//     Sun                       a bright midday sun; sky and ambient as overrides
//     BlowCamera                looks down at the floor from the doorway
//     Room                      a honey plank floor (a static collider at height 0) walled in by
//                               white skirting boards (static colliders), a mint wall behind
//     Walls                     Walls: trigger boxes along the boards' inner faces
//     Dusts/Dust_i              kDustCount grey-brown dust clumps: box collider, dynamic body
//                               of kDustMass, Dust
//     Blower                    the air blower (BlowCleanTools.h)
//     FinishBurst               the finish animator ("Finish" shows a sparkle burst over the floor)
//     BlowCanvas                the canvas: the full-screen input surface with the blower's input
//                               (DustBlowerInputManager) and the tool picker's strip

#include "engine/core/Prefab.h"

namespace game::blowclean {

engine::Prefab MakeBlowCleanPrefab();

inline constexpr const char* kCanvasName = "BlowCanvas";
inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr int kDustCount = 30;
inline constexpr int kBoughtToolPrice = 300;
// The floor inside the boards: x in [-kFloorHalfWidth, kFloorHalfWidth], z in [kFloorNearZ, kFloorFarZ].
inline constexpr float kFloorHalfWidth = 1.8f;
inline constexpr float kFloorNearZ = -1.0f;
inline constexpr float kFloorFarZ = 3.3f;

}  // namespace game::blowclean
