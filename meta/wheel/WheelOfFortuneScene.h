#pragma once
// The template of the wheel of fortune level:
//
//   WheelOfFortune        WheelOfFortuneManager (stored inactive)
//     Sun                 warm sun from the upper front; a soft lilac sky and ambient as overrides
//     WheelCamera         frames the wheel in the upper part of the portrait screen and the
//                         buttons below it
//     Backdrop            a lilac wall with a pale sunburst disc behind the wheel
//     Level               WheelOfFortuneLevelManager (hidden until the level starts)
//       SoftWheel         the free-spin wheel (WheelBuilder.h): six bright money slices, the green
//                         rim and the "1/1" cap
//       SpinButton        "SPIN" below the wheel
//       RewardedButton    the green "SPIN" with the video mark, in the same place
//       NoThanksButton    "No thanks" under it
//       (the rewarded wheel picked at the start: a golden wheel for the next level's kind when it
//        ships with tools, else the golden money-only default wheel)

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace game::wheel {

engine::Prefab MakeWheelOfFortunePrefab();

inline constexpr const char* kWheelCameraName = "WheelCamera";
inline const engine::Vector3 kWheelCentre{0.0f, 1.15f, 0.0f};

}  // namespace game::wheel
