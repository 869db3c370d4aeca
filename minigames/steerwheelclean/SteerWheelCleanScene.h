#pragma once
// The template of the steering-wheel mini-game (one layout for every level of the kind):
//
//   SteerWheelClean        SteeringWheelMinigameManager, ToolSetHandler (stored inactive)
//     Sun                  a soft sun from the upper front; sky and warm ambient as overrides
//     WheelCamera          at the driver's eye, looking straight ahead at the wheel: its height
//                          above the wheel's plane distance puts the cloth's target on that plane
//     Dashboard            the car's dashboard behind the wheel (SteeringWheelModel.h)
//     Wheel                the dirty wheel with its paint watch, which calls FinishGame
//     Cloth                ClothController; its three models (ClothTools.h) and its painting tool
//                          (ClothPainter: a sphere brush on the wheel's middle plane behind the cloth,
//                          so it reaches the rim's front and back alike; inactive until the
//                          first touch), resting low on the right of the rim
//     FinishParticle       the sparkle burst over the wheel, shown at the payout
//     WheelCanvas          the full-screen input surface with ClothInputManager, and the tool
//                          picker's strip in the lower right
//     MysteryOffer, SashimiOffer   the front offers (ToolPickerScene.h)

#include "engine/core/Prefab.h"

namespace game::steerwheelclean {

engine::Prefab MakeSteerWheelCleanPrefab();

// Object names inside the template, for tests and the scripted player.
inline constexpr const char* kWheelCameraName = "WheelCamera";
inline constexpr const char* kClothName = "Cloth";
inline constexpr const char* kClothPainterName = "ClothPainter";
inline constexpr const char* kInputSurfaceName = "InputSurface";

// The price of the bought cloth, in primary money.
inline constexpr int kBoughtToolPrice = 300;
// The cloth's depth: just in front of the rim.
inline constexpr float kClothGap = 0.09f;

}  // namespace game::steerwheelclean
