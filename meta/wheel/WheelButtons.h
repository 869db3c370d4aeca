#pragma once
// The 3D buttons of the wheel of fortune level: rounded pills standing in front of the scene,
// each a Wheel3DButton with its collider, input relay and animator, whose states "Enable" (pops
// in), "Disable" (shrinks away) and "Click" (a short squash) play at the speed of the float
// "Direction".
//
//   Spin        a big sunny-yellow pill "SPIN"
//   Rewarded    a green pill "SPIN" with the video mark: the golden wheel's spin
//   NoThanks    a small white pill "No thanks"

#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Vector3.h"

namespace game::wheel {

class Wheel3DButton;

enum class WheelButtonLook { Spin, Rewarded, NoThanks };

inline constexpr const char* kEnableState = "Enable";
inline constexpr const char* kDisableState = "Disable";
inline constexpr const char* kClickState = "Click";

Wheel3DButton& BuildWheelButton(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                                WheelButtonLook look);

}  // namespace game::wheel
