#pragma once
// The two tools of the cheese-puff mini-game, built in code. Each tool object sits at the world's
// identity, so its target's parent space is world space, and carries its mover and its animator
// ("Open" lowers the tool's body into the picture, "Close" lifts it out again).
//
//   Collector                   CheesePuffCollectorController, Animator
//     Target                    the mover's invisible target
//     Model                     follows the target; its origin is the collector's mouth
//       Body                    yawed by the mover and moved by the animator
//         Suction               trigger sphere (off until the finger is down), kinematic body,
//                               CheesePuffCollector; Mouth (MagnetPointStart), Inside (MagnetPointEnd)
//         Shell                 a sunny yellow canister with a wide coral funnel and a switch
//                               indicator of its own material
//
//   Vacuum (inactive)           CheeseVacuumController, Animator
//     Target
//     Model
//       Body                    a mint floor head on a white wand and handle
//         PaintObject           the painting tool (Restore), off until the first press
//
// The collector starts bottom right of the table; the vacuum starts at the table's near middle.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game::cheesypuff {

class CheesePuffCollectorController;
class CheesePuffCollectorInputManager;
class CheeseVacuumController;
class CheeseVacuumInputManager;

inline constexpr const char* kCollectorName = "Collector";
inline constexpr const char* kVacuumName = "Vacuum";
inline constexpr const char* kMouthName = "Mouth";
inline constexpr const char* kPaintObjectName = "PaintObject";

struct ToolArea {
    engine::Vector3 start;         // the tool's start (world; y is the tool's working height)
    float xMin, xMax, zMin, zMax;  // the mover's bounds
};

CheesePuffCollectorController& BuildCollector(engine::ObjectBuilder& root, const ToolArea& area,
                                              const engine::Ref<CheesePuffCollectorInputManager>& input);

// `surfaceTop`: the world height the painting tool paints at.
CheeseVacuumController& BuildVacuum(engine::ObjectBuilder& root, const ToolArea& area, float surfaceTop,
                                    const engine::Ref<CheeseVacuumInputManager>& input);

}  // namespace game::cheesypuff
