#pragma once
// The template of the teddy-bear mini-game:
//
//   TeddyBear                   TeddyBearMinigameManager, ToolSetHandler (stored inactive)
//     Sun                       a soft nursery light; sky and ambient as overrides
//     TeddyCamera               the template's camera, until the level's replaces it
//     PaintWatch                the paint watch (ChangeCounterBehaviour, falling) and its change
//                               counter, pointed at the level's toy before activation; its end
//                               calls FinishGame
//     TeddyCanvas               the canvas: the full-screen input surface with the sucker's relay
//                               (VacuumInputManager) and the tool picker's strip
//     <level>                   the variant's level template (TeddyBearLevels.h), made under the
//                               manager before activation

#include "engine/core/Prefab.h"

namespace game::teddybear {

engine::Prefab MakeTeddyBearPrefab();

inline constexpr const char* kCanvasName = "TeddyCanvas";
inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr int kBoughtToolPrice = 300;
// Texels a shade off the clean colour (the brush's soft edge) read as clean.
inline constexpr int kCleanTolerance = 24;

}  // namespace game::teddybear
