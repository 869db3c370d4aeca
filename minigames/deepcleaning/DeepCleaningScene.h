#pragma once
// The template of the deep-cleaning mini-game:
//
//   DeepCleaning        DeepCleaningMinigameManager (stored inactive)
//     Sun               a soft living-room light; sky and ambient as overrides
//     ColorCounter      the colour counter (one entry per level's fabric colour), pointed at the
//                       level's fabric before activation
//     <level>           the variant's level template (DeepCleaningLevels.h), made under the
//                       manager before activation

#include "engine/core/Prefab.h"

namespace game::deepcleaning {

engine::Prefab MakeDeepCleaningPrefab();

}  // namespace game::deepcleaning
