#pragma once
// The template of the keyboard-cleaning mini-game:
//
//   KeyboardCleaning       KC_MinigameManager, ToolSetHandler (stored inactive)
//     Sun                  a soft sun from the upper front; sky and warm ambient as overrides
//     KeyboardCamera       looks down at the keyboard, which fills the upper two thirds
//     Gameplay             KC_Gameplay with the level objects (KeyboardLevels.h), all inactive
//     KeyboardCanvas       the full-screen input surface (KC_InputManager) and the tool strip
//
// The picker's variants are the three slime materials; choosing one switches the slime's.

#include "engine/core/Prefab.h"

namespace game::keyboardcleaning {

engine::Prefab MakeKeyboardCleaningPrefab();

inline constexpr const char* kKeyboardCameraName = "KeyboardCamera";
inline constexpr const char* kKeyboardCanvasName = "KeyboardCanvas";

// The price of the bought slime, in primary money.
inline constexpr int kBoughtSlimePrice = 300;

}  // namespace game::keyboardcleaning
