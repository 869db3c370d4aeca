#pragma once
// The template of the fan mini-game:
//
//   FanCleaning          FC_MiniGameManager, FC_Gameplay (stored inactive)
//     Sun                a soft sun from the upper front; sky and warm ambient as overrides
//     FanCamera          looks into the room from its open side: the fan at the top of the
//                        portrait screen, the clouds in the middle, the floor in the thumb's third
//     Room, CeilingFan, Smell   (FanCleaningRoom.h)
//     CleanParticle      the sparkle burst over the clean room, shown 1 s after the last big
//                        cloud has left
//     FanCanvas          the full-screen input surface with FC_InputManager: a finger held
//                        anywhere spins the fan
//
// A room without a cloud of the largest size could never end: such a layout is refused when the
// template is built (logged), and its levels play the template stage instead.

#include "engine/core/Prefab.h"
#include "minigames/fancleaning/FanCleaningRoom.h"

namespace game::fancleaning {

engine::Prefab MakeFanCleaningPrefab();
engine::Prefab MakeFanCleaningPrefab(const RoomLayout& layout);

// Object names inside the template, for tests and the scripted player.
inline constexpr const char* kFanCameraName = "FanCamera";
inline constexpr const char* kCleanParticleName = "CleanParticle";
inline constexpr const char* kInputSurfaceName = "InputSurface";

}  // namespace game::fancleaning
