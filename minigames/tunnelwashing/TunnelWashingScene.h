#pragma once
// The template of the car-wash tunnel mini-game (one scene for every level of the kind):
//
//   TunnelWashing          TunnelWashingMinigameManager (stored inactive)
//     Sun                  a bright light from the upper front; sky and ambient as overrides
//     TunnelCamera         CameraFollow (Lerp) on the car; its Animator (disabled until the ride's
//                          end) plays "Finish": it tilts down and sends "BumpTheCar"
//     Tunnel               floor with the conveyor belt, the arches (cut away toward the camera),
//                          two spray stations (a foam arch
//                          and a water arch: trigger boxes with ParticleTriggerEvent)
//     Line                 ProcessLine, moving from x 1.2 when the level starts
//       Car                a coral hatchback: Animator ("Bump": a hop whose end sends
//                          "FinishGame"), TunnelCar, CarShine; its colliders on layer 8, tagged
//                          "Player", with a kinematic body
//     BrushRig/Brush       the turning brush the d-pad raises and lowers above x -1.5:
//                          TunnelWashingJoystickController, its trigger with BrushCollisionEvent
//     TunnelCanvas         the input surface with the d-pad (TunnelWashingInputManager)

#include "engine/core/Prefab.h"

namespace game::tunnelwashing {

engine::Prefab MakeTunnelWashingPrefab();

inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr float kBrushX = -1.5f;
inline constexpr float kBrushRadius = 0.32f;

}  // namespace game::tunnelwashing
