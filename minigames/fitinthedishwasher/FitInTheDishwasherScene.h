#pragma once
// The template of the dishwasher mini-game:
//
//   FitInTheDishwasher        FitInTheDishwasherMiniGameManager (stored inactive)
//     Sun                     a soft sun from the upper front; sky and warm ambient as overrides
//     DishwasherCamera        high in front of the machine, looking down on it: the worktop with
//                             the dishes taken out at the top of the screen, the whole rack with
//                             every slot in the middle, the folded door and the floor in the
//                             thumb's area; its raycaster skips the ignore-raycast layer (the slot
//                             triggers)
//     Kitchen                 floor, wall, cabinets and the worktop (DishwasherParts.h)
//     Machine                 tub, door, the rack with the eight dishes, their slots, ghosts and
//                             slot triggers (DishwasherDishes.h), the sparkle, the Enter/Exit
//                             animator
//     Controller              FitInTheDishwasherController with the levels, and the
//                             EasyTutorialHandler whose phase 0 drags from the white plate's spot
//                             on the worktop to its slot

#include "engine/core/Prefab.h"

namespace game::fitinthedishwasher {

engine::Prefab MakeFitInTheDishwasherPrefab();

inline constexpr const char* kDishwasherCameraName = "DishwasherCamera";

}  // namespace game::fitinthedishwasher
