#pragma once
// The template of the litter-box mini-game:
//
//   LitterBox                 LitterBoxMinigameManager (stored inactive)
//     Sun                     a soft morning sun; sky and ambient as overrides
//     LitterCamera            looks down into the box from the player's side
//     Room                    a pale tiled floor and a coral bath mat under the box
//     Level                   LitterBoxLevelManager and the intro animator (the scoop comes down
//                             into the box; its end event starts the scoop)
//       Tray                  the sky-blue litter box (LitterTray.h): the sand with its banks,
//                             and the waste drawer across the far end, whose trigger volume
//                             carries LitterSandBox and SandVibrator
//       Clumps/Clump_i        kClumpCount clumps: lumpy grey-brown, box collider, dynamic body,
//                             layer 17
//       Scoop                 PoopScoopController (disabled until the intro ends) (ScoopBuild.h)
//       ScoopBlade            the scoop's kinematic blade
//     CleanParticle           the finishing sparkle over the box (inactive)
//     LitterCanvas            the canvas with the full-screen input surface (LitterBoxInputManager)
//
// World layout: the sand's top is at height 0 and the scoop starts at the world's origin, near the
// middle of the sand; the drawer's opening runs across the far end (z from kSlotEdge to kTrayFar).

#include "engine/core/Prefab.h"

namespace game::litterbox {

engine::Prefab MakeLitterBoxPrefab();

inline constexpr const char* kCameraName = "LitterCamera";
inline constexpr const char* kCanvasName = "LitterCanvas";
inline constexpr const char* kInputSurfaceName = "ScoopInput";
inline constexpr int kClumpCount = 8;

// The litter box (world units; the sand's top is at y 0).
inline constexpr float kTrayHalfWidth = 1.0f;  // the walls' inner faces at x = +-this
inline constexpr float kTrayNear = -0.65f;     // the near wall's inner face
inline constexpr float kTrayFar = 1.65f;       // the far wall's inner face (the drawer's far side)
inline constexpr float kBankWidth = 0.2f;      // the sand banks along the side and near walls
inline constexpr float kSlotEdge = 1.25f;      // the sand's far edge: beyond it, the drawer
inline constexpr float kDrawerFloor = -0.45f;  // the drawer's floor
inline constexpr float kClumpSize = 0.12f;     // a clump's collider (a cube)

// The scoop's bounds (its model's world x and z: the middle of the scoop's back).
inline constexpr float kScoopXMin = -0.72f, kScoopXMax = 0.72f;
inline constexpr float kScoopZMin = -0.53f, kScoopZMax = 1.3f;

}  // namespace game::litterbox
