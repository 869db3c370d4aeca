#pragma once
// The template of the carpet-beating mini-game:
//
//   CarpetGame           CarpetGame_MinigameManager, ToolSetHandler (stored inactive)
//     Sun                a bright garden sun from the upper front; sky and ambient as overrides
//     CarpetCamera       faces the hanging carpet (it carries the physics raycaster the dust
//                        spots' taps come through)
//     Beater             CarpetGame_SopaBehaviour: its swing animator ("Hit" raises the strike
//                        event, "Leave" sends it off), the strike relay and the three beater models
//     CarpetCanvas       the hit counter ("3/8") on a pill at the top, popping on "Hit", and the
//                        tool strip
//
// The level templates (CarpetLevels.h) are instantiated under the root by the manager.

#include "engine/core/Prefab.h"

namespace game::carpetgame {

engine::Prefab MakeCarpetGamePrefab();

inline constexpr const char* kCarpetCameraName = "CarpetCamera";
inline constexpr const char* kCarpetCanvasName = "CarpetCanvas";
inline constexpr const char* kBeaterName = "Beater";

// The price of the bought beater, in primary money.
inline constexpr int kBoughtBeaterPrice = 300;

}  // namespace game::carpetgame
