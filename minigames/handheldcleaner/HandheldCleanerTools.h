#pragma once
// The three hand-held vacuum tools of the tool picker's variants (0 free, 1 bought, 2 rewarded)
// and their icons, drawn in code.
//
// A tool object, at the world's identity so its target's parent space is world space:
//
//   Tool_<variant>        HandheldCleanerController (the mover and the switch)
//     Target              the mover's invisible target
//     Model               the part that follows the target; its origin is the nozzle's mouth
//       Body              turned by the mover's yaw (starts at -135 degrees, the yaw at x 0)
//         Suction         the trigger volume (sphere, disabled until the finger is down), a
//                         kinematic rigidbody, HandheldVacuumCleaner
//           Mouth         MagnetPointStart, at the mouth
//           Inside        MagnetPointEnd, inside the dust bin
//         Shell           the visible model: nozzle along the body's +x to the mouth, dust bin,
//                         motor body and handle behind it, the switch indicator on top
//         SuctionStream   light specks drawn into the mouth, shown while the vacuum runs
//
// The body's +x points left and away at the start yaw and turns toward straight away as the tool
// moves right, so the nozzle reaches forward over the surface and the handle stays toward the
// player's thumb. Each tool has its own indicator material (red off, green on), so recolouring it
// touches no other renderer.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace game {
class RelayInput;
}

namespace game::handheldcleaner {

inline constexpr int kToolVariantCount = 3;

// Object names inside a tool, for tests and the scripted player.
inline constexpr const char* kToolModelName = "Model";
inline constexpr const char* kToolMouthName = "Mouth";
inline constexpr const char* kToolIndicatorName = "Indicator";

struct ToolPlacement {
    engine::Vector3 start;         // the mouth's start position (world)
    float xMin, xMax, zMin, zMax;  // the mover's bounds (world x and z)
};

// Builds tool `variant` (0..2) under `parent`, inactive, driven by `input`.
engine::GameObject& BuildTool(engine::ObjectBuilder& parent, int variant, const ToolPlacement& placement,
                              const engine::Ref<RelayInput>& input);

// The tool picker's icon of `variant`: the tool's silhouette in its colours.
std::shared_ptr<const engine::Sprite> MakeToolIcon(int variant);

}  // namespace game::handheldcleaner
