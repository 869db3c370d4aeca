#pragma once
// The template of the roll-and-clean mini-game:
//
//   RollAndClean            RollAndCleanMiniGameManager, ToolSetHandler (stored inactive)
//     Sun                   a soft sun from the upper front; sky and warm ambient as overrides
//     RollCamera            behind the near edge, looking down the floor
//     Controller            RollAndCleanController: instantiates the level of the variant here
//     RollCanvas            the joystick (a floating one over the lower part of the screen, shown
//                           resting at the bottom centre) and the tool picker's strip
//
// The picker's variants are the roller's three skins, registered from the level instance.

#include "engine/core/Prefab.h"

namespace game::rollandclean {

engine::Prefab MakeRollAndCleanPrefab();

inline constexpr const char* kRollCameraName = "RollCamera";
inline constexpr const char* kJoystickName = "Joystick";
inline constexpr const char* kRollCanvasName = "RollCanvas";

// The price of the bought roller skin, in primary money.
inline constexpr int kBoughtSkinPrice = 300;

}  // namespace game::rollandclean
