#pragma once
// The template of the vase-cleaning mini-game:
//
//   VaseClean             VaseCleaningMinigameManager (stored inactive)
//     Sun                 soft sun from the upper front left; warm sky and ambient as overrides
//     VaseCamera          frames the vase in the upper part of the portrait screen
//     VaseCanvas          the mini-game's canvas: the full-screen input surface with the d-pad
//                         (InputController)
//     Room                a pale mint wall behind a honey-wood counter (a solid top the knocked
//                         clumps land on)
//     Vase                on the counter, its front toward the camera
//       VaseBody          the clean vase: a sky-blue glaze with gold bands at the lip and foot, and
//                         its lining
//       VaseOutside       the dirty coat over its front (VaseShapes.h): a Paintable of kTextureWidth
//                         x kTextureHeight texels of grime that the brush restores to the glaze,
//                         and its ColorCounter of the glaze colour; hidden at the finish
//       BrushPath         the SplineComputer of the brush's path, rows across the front
//       Dirts             kClumpCount clumps of caked mud on the rows (CollideForceScript): a
//                         trigger the brush knocks them off with, a small solid core that lands on
//                         the counter, a kinematic body without gravity until knocked
//     Brush               the brush's carrier on the path (SplineFollower at the front of the top
//                         row, in plain sight):
//                         BrushController, the Restore painter (kBrushRadius), a kinematic body and
//                         a trigger on kBrushLayer
//       Look              BrushFacing: a sunny-yellow head with white bristles on the vase and a
//                         coral handle leaning out toward the camera
//     FallenDirt          where knocked clumps are re-parented
//     Confetti            a sparkle burst round the vase, shown at the finish
//
// Counts: the finish needs more than 500000 texels of the glaze colour and the fallback more
// than 450000, about 76 % and 69 % of the coat's texture; the brush's rows reach nearly all of it.

#include "engine/core/Prefab.h"

namespace game::vaseclean {

engine::Prefab MakeVaseCleanPrefab();

inline constexpr const char* kVaseCameraName = "VaseCamera";
inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr int kTextureWidth = 1024;
inline constexpr int kTextureHeight = 640;
inline constexpr int kClumpCount = 10;
inline constexpr int kBrushLayer = 15;
// Texels of the coat within this (largest channel difference) of the glaze count as clean.
inline constexpr int kCleanTolerance = 10;

}  // namespace game::vaseclean
