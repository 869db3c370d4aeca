#pragma once
// The cleaning stick of a stage: a cotton bud on a long plastic stick, held leaning toward the
// camera and to the right, as a hand off the bottom right of the screen would hold it.
//
//   StickRoot               at the phone's surface, turned over (180 degrees about x) so that the
//                           body's local x is screen right and its local -z screen up
//     Stick                 CP_StickController (inactive until its stage starts)
//       Body                the container the d-pad steers (home at the phone's middle)
//         Head              the rotate container: the stick itself, its long axis its local up;
//                           it spins about that axis while the finger drags
//           Shaft           the saturated plastic stick with a white stripe (so the spin shows)
//           Bud             the white cotton tip: a trigger sphere with a kinematic body and
//                           CP_StickInteractionController
//             Point0..n     the collect points round the bud, facing out
//     Exit                  where the second stage's stick flies off to (upper right, lying)
//
// Head places (body-local): rest (ReleasePos) hovers kReleaseHeight over the phone, dragging
// (SelectPos) touches it, the start (InitPos) is far out along the stick's axis.

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game::phonecleaning {

class CP_StickController;
class CP_StickInteractionController;

inline constexpr float kReleaseHeight = 0.75f;
inline constexpr float kSelectHeight = 0.24f;
inline constexpr float kBudRadius = 0.17f;
inline constexpr float kTriggerRadius = 0.27f;
// The steering box, in the stick root's plane: x across the phone, y along it.
inline constexpr float kBoxHalfX = 0.75f;
inline constexpr float kBoxHalfY = 1.65f;

struct StickLook {
    engine::Color shaft;
    int points = 5;
    bool lateFinish = false;
};

struct BuiltStick {
    CP_StickController* stick = nullptr;
    CP_StickInteractionController* interaction = nullptr;
};

// The stick under `stage`, its root at `surface` (stage-local).
BuiltStick BuildCleaningStick(engine::ObjectBuilder& stage, const engine::Vector3& surface, const StickLook& look);

}  // namespace game::phonecleaning
