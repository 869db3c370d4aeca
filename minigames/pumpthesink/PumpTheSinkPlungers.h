#pragma once
// The three plungers of the tool picker's variants (0 free, 1 bought, 2 rewarded) and their icons,
// drawn in code. Each plunger object stands on the drain (its origin is where the cup seats):
//
//   Plunger_<variant>    Plunger, Animator, AnimEventTriggerDetector (inactive in the template)
//     Cup                the rubber cup: 0 a red classic cup, 1 a golden cup with bellows,
//                        2 a sky-blue cup with a wide flange
//     Handle             the stick (wood, white, chrome) and its grip (a ball, a knob, a T bar)
//
// Their animator controller: "Plunger_In" (the default state) drops the plunger into the sink
// with a little squash and ends with the start event; then "Plunger_Pump" loops at the float
// "Speed" (0 at rest): the handle pushes down, the cup squashes and springs back, and each
// completed stroke raises "End"; "Plunger_Out" lifts the plunger up and away.

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Sprite.h"

namespace game::pumpthesink {

inline constexpr int kPlungerVariantCount = 3;
// Seconds of one pump stroke at speed 1, and of the entry.
inline constexpr float kStrokeSeconds = 0.6f;
inline constexpr float kEntrySeconds = 0.55f;

std::shared_ptr<const engine::AnimatorController> MakePlungerController();

// Builds plunger `variant` (0..2) under `parent` (placed on the drain), inactive.
engine::GameObject& BuildPlunger(engine::ObjectBuilder& parent, int variant);

// The tool picker's icon of `variant`: a disc in the colour of its cup.
std::shared_ptr<const engine::Sprite> MakePlungerIcon(int variant);

}  // namespace game::pumpthesink
