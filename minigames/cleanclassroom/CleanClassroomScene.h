#pragma once
// The template of the classroom mini-game:
//
//   CleanClassroom        EraseDeskMinigameManager (kind CleanClassroom), ToolSetHandler (stored
//                         inactive)
//     Sun                 a soft sun from the upper front; sky and warm ambient as overrides
//     ClassroomCamera     starts back from the work; each level's camera target is where it
//                         glides at the start
//     Floor               the classroom's floor
//     ClassroomCanvas     the full-screen input surface with EraseDeskInputManager, and the tool
//                         picker's strip in the lower right (offered on the desk's levels)
//     MysteryOffer, SashimiOffer   the front offers (ToolPickerScene.h)
// The level templates (ClassroomLevels.h) are instantiated under the root at activation.

#include "engine/core/Prefab.h"

namespace game::cleanclassroom {

engine::Prefab MakeCleanClassroomPrefab();

inline constexpr const char* kClassroomCameraName = "ClassroomCamera";
inline constexpr int kBoughtToolPrice = 300;

}  // namespace game::cleanclassroom
