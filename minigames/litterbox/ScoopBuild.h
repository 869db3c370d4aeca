#pragma once
// The litter scoop, built in code. The tool object sits at the world's identity, so its target's
// parent space is world space.
//
//   Scoop                     PoopScoopController (disabled until the intro ends), SandVibrator
//     Target                  the mover's invisible target
//     Model                   follows the target at the sand's height; the intro brings it down;
//                             turned a quarter about y, so the body's tilts pitch and roll it
//       PoopScoop             the body the mover tilts, its origin at the middle of the scoop's
//         Shape               back: a coral slotted plate reaching forward with low rims that taper
//                             off toward its front edge, and a handle rising toward the player
//                             with a white grip
//   ScoopBlade                the kinematic blade the mover drives every physics step: the back
//                             and two short corners as box colliders, taller than they look, so
//                             the clumps in front of the back are pushed along the sand
//
// The mouth faces the far end (+z), turned by the body's yaw; the scoop starts at the world's
// origin.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"

namespace game::litterbox {

class LitterBoxInputManager;
class PoopScoopController;

inline constexpr const char* kScoopName = "Scoop";
inline constexpr const char* kModelName = "Model";
inline constexpr const char* kBladeName = "ScoopBlade";

PoopScoopController& BuildPoopScoop(engine::ObjectBuilder& level, const engine::Ref<LitterBoxInputManager>& input);

}  // namespace game::litterbox
