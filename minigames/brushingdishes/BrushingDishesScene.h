#pragma once
// The template of the dish-brushing mini-game:
//
//   BrushingDishes          BrushingDishesMinigameManager, ToolSetHandler (stored inactive)
//     Sun                   a soft sun from the upper front; sky and warm ambient as overrides
//     DishCamera            looks down at the counter from the player's side; the dish fills the
//                           upper middle of the portrait screen
//     Kitchen               a mint counter top in front of a white-tiled wall
//     Levels/Level_Pa|Pb    the level objects (BrushingDishesLevels.h), all inactive
//     DishCanvas            the full-screen input surface with BrushingDishesInputManager, and
//                           the tool picker's strip in the lower right
//     MysteryOffer, SashimiOffer   the front offers (ToolPickerScene.h)
//
// The picker's variant i owns brush model i of every level.

#include "engine/core/Prefab.h"

namespace game::brushingdishes {

engine::Prefab MakeBrushingDishesPrefab();

inline constexpr const char* kDishCameraName = "DishCamera";
inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr int kBoughtToolPrice = 300;

}  // namespace game::brushingdishes
