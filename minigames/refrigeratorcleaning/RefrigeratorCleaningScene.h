#pragma once
// The template of the fridge mini-game:
//
//   RefrigeratorCleaning   RefrigatorMinigameManager (stored inactive)
//     Sun                  a soft sun from the upper front; sky and warm ambient as overrides
//     FridgeCamera         faces the open fridge: the fridge fills the upper two thirds of the
//                          portrait screen, the bin stands in front of its lower right, in reach of
//                          the thumb
//     Kitchen              a cream wall with a band of mint tiles and a wooden floor; the wall
//                          carries RefrigatorInputManager, so a touch on no food lands there
//     FridgeCanvas         the mini-game's canvas (no input surface: the foods take their own
//                          touches)
//   The fridge of the variant (RefrigeratorLevels.h) is instantiated under the root before
//   activation.
//
// Fridge layouts without a spoiled food are refused (logged) and left out of the list; a template
// left without any fridge would have nothing to play, so its levels play the template stage.

#include <vector>

#include "engine/core/Prefab.h"
#include "minigames/refrigeratorcleaning/RefrigeratorLevels.h"

namespace game::refrigeratorcleaning {

engine::Prefab MakeRefrigeratorCleaningPrefab();
engine::Prefab MakeRefrigeratorCleaningPrefab(const std::vector<FridgeLayout>& layouts);

inline constexpr const char* kFridgeCameraName = "FridgeCamera";

}  // namespace game::refrigeratorcleaning
