#pragma once
// The template of the mop-up mini-game:
//
//   MopUp                 MopUpMiniGameManager (stored inactive)
//     Sun                 soft sun from the upper front; sky and warm ambient as overrides
//     MopUpCamera         looks down at the floor, which fills the upper part of the portrait screen
//     MopUpCanvas         the mini-game's canvas: the full-screen input surface with MopUpInput
//     Room                a sky-blue tiled kitchen floor at y -10 under muddy patches (the dirty
//                         plane, DirtyFloor.h), low coral walls that stop the mop, a blue bucket
//       FloorWatch        ChangeCounterBehaviour on the floor's counter, falling: when the dirt
//                         left is down to a tenth of the start, it shows the clean burst and
//                         calls FinishGame
//     Mop                 the mop: a physics body (no gravity, height and rotation held by
//                         constraints, drag so it comes to rest), a sphere collider round its
//                         head, MopMover; the head lies flat on the floor and carries the floor
//                         painter, the sunny-yellow strands and a coral pole leaning back
//     CleanParticle       a sparkle burst over the floor, shown at the finish
//
// The floor's plane is at y -10, the lean step's projection plane, so the mop's head stays under
// the finger's point on the floor.

#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game::mopup {

engine::Prefab MakeMopUpPrefab();

inline constexpr const char* kMopUpCameraName = "MopUpCamera";
inline constexpr const char* kMopName = "Mop";
inline constexpr const char* kCleanParticleName = "CleanParticle";

// The dirty floor: its centre and its extent (x, z).
inline const engine::Vector3 kFloorCentre{0.0f, -10.0f, 1.0f};
inline const engine::Vector2 kFloorSize{6.0f, 7.0f};
inline constexpr float kBrushRadius = 0.65f;
// The share of the starting dirt left when the floor counts as clean.
inline constexpr float kDirtLeftAtFinish = 0.1f;

}  // namespace game::mopup
