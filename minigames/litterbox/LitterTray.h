#pragma once
// The litter box and its clumps, built in code (the sizes are in LitterBoxScene.h).
//
//   Tray
//     Sand                    the flat sand (a grainy beige texture) on a static box collider
//                             whose top is at y 0; it ends at kSlotEdge
//     Bank_Left/Right/Near    sand heaped against three walls, sloping at 40 degrees: a clump
//                             pushed against a wall slides back down to the flat sand, where the
//                             scoop reaches it
//     Lip                     a mint stripe along the sand's far edge, flush with the sand
//     Walls                   the sky-blue plastic walls and base, static colliders, and taller
//                             invisible walls that keep a clump from leaving the box
//     Drawer                  the waste drawer under the opening at the far end: dark lining,
//                             floor at kDrawerFloor, and its trigger volume (LitterSandBox,
//                             SandVibrator)
//   Clumps/Clump_i            kClumpCount clumps spread over the sand ahead of the scoop
//
// Surfaces: sand friction 0.5, clumps 0.5, plastic 0.3, no bounce.

#include "engine/core/ObjectBuilder.h"

namespace game::litterbox {

class LitterBoxMinigameManager;
class LitterSandBox;

LitterSandBox& BuildLitterTray(engine::ObjectBuilder& level);
void BuildClumps(engine::ObjectBuilder& level, LitterBoxMinigameManager& manager);

}  // namespace game::litterbox
