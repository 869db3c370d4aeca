#pragma once
// The template of the pool-cleaning mini-game:
//
//   PoolCleaning          PoolCleaningMinigameManager (stored inactive)
//     Sun                 a bright summer sun; sky and ambient as overrides
//     PoolCamera          high above the near end of the pool with a narrow view, so the net
//                         keeps close to the finger on screen although its step projects the
//                         finger onto the plane y -10, far below the water
//     PoolCanvas          the input surface with MallCleanerInputManager
//     Pool                the basin: white rim, sky-blue water at y 11, tiled deck around it
//     Garbage             39 floating items (olive and brown leaves, grey cans, murky bottles),
//                         each a static collider with CollectableGarbage; PoolGarbageManager
//                         sets them bobbing
//     Net                 the skimmer net at y 13: a physics body (no gravity, height and rotation
//                         held by constraints; the height is tweened), its trigger sphere with
//                         CollectorMagnet, CollectorLeanController; Model (a bright yellow hoop,
//                         a pale mesh bag, a coral pole) with Collection, the holding points
//     FinishPose          where the net is lifted at the end, at the pool's near right corner
//     CleanParticle       a sparkle burst over the water, shown at the end

#include "engine/core/Prefab.h"
#include "engine/math/Vector3.h"

namespace game::poolcleaning {

engine::Prefab MakePoolCleaningPrefab();

inline constexpr const char* kPoolCameraName = "PoolCamera";
inline constexpr const char* kNetName = "Net";
inline constexpr int kGarbageCount = 39;
inline constexpr float kWaterHeight = 11.0f;
inline const engine::Vector3 kPoolCentre{0.0f, kWaterHeight, 2.0f};
inline constexpr float kPoolWidth = 7.0f;   // along x
inline constexpr float kPoolLength = 9.0f;  // along z

}  // namespace game::poolcleaning
