#pragma once
// The template of the phone-cleaning mini-game:
//
//   PhoneCleaning         CP_MinigameManager (stored inactive); its level templates
//                         (PhoneCleaningLevels.h) are instantiated under it
//     Sun                 a warm desk-lamp light from the upper front left; sky and ambient
//     PhoneCamera         looks down at the desk, the phone filling the upper two thirds
//     PhoneCanvas         the full-screen input surface with the d-pad (CP_InputManager); it is
//                         the mini-game's own, not handed to the host
//     Desk                a honey-wood desk top with a mint mat under the phone, a coffee mug and
//                         a pencil beside it

#include "engine/core/Prefab.h"

namespace game::phonecleaning {

engine::Prefab MakePhoneCleaningPrefab();

inline constexpr const char* kPhoneCameraName = "PhoneCamera";
inline constexpr const char* kInputSurfaceName = "InputSurface";

}  // namespace game::phonecleaning
