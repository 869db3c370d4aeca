#pragma once
// The template of the shirt-soak mini-game (one scene for every level of the kind):
//
//   MirethPurlow          MirethPurlowMinigameManager (stored inactive)
//     Sun                 a soft laundry-room light; sky and ambient as overrides
//     MirethCamera        looks at the basin from the front, a little above
//     Room                a mint wall, a tiled floor and the basin (a white tub)
//     Liquid              the violet stain remover: a trigger over the tub (MirethBehaviour) with
//                         the soak timer (TimerBehaviour, 3 s), whose late end lifts the shirt
//                         out (MirethTshirtController::MoveFinishPosition)
//     Shirt               moved by MirethTshirtController; its pivot is the hem, so the shirt is out
//                         of the liquid once its height is above the lift height (-0.2)
//       Body              white, with a noise warp (the wobble), a kinematic body and the NoisePoint
//                         and SplashPoint markers on its collider
//       Stain_0..3        brown, wine and olive stains (DirtPoint), each with its plume
//       Splash            a splash at the hem, shown on every dip
//       CleanParticle     sparkles, shown by the finish
//       Animator          the finish (disabled until then): the stains fade away, the shirt pops
//     MirethCanvas        the input surface with the d-pad (MirethPurlowInputManager)

#include "engine/core/Prefab.h"

namespace game::mirethpurlow {

engine::Prefab MakeMirethPurlowPrefab();

inline constexpr const char* kInputSurfaceName = "InputSurface";
inline constexpr float kLiquidTop = -0.35f;

}  // namespace game::mirethpurlow
