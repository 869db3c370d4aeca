#pragma once
// The kitchen and the machine of the dishwasher mini-game, built in code:
//
//   Kitchen      a warm tiled floor, a sky-blue tiled wall, mint cabinets either side and the
//                wooden worktop over the machine; Worktop/Outside holds the spots where the
//                dishes a level takes out lie
//   Machine      the steel tub under the worktop with its control strip, the door folded down in
//                front (DoorHinge), the wire rack pulled out over it (Rack: a blue-grey floor,
//                a white rim, tines between the plates and a ring under each cup and bowl) and
//                the finishing sparkle (inactive); its Animator plays "Enter" (the rack rolls
//                out of the tub) and "Exit" (a sparkle, the rack rolls in, the door swings shut)
//
// Sizes in metres; the rack's origin is the middle of its floor.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game::fitinthedishwasher {

inline const engine::Vector3 kRackRest{0.0f, 0.3f, 0.0f};  // the rack's origin, pulled out
inline constexpr float kWorktopTop = 1.0f;                 // the worktop's upper face (world y)

// Builds the kitchen under `root`; returns the worktop's outside parent (at the world origin).
engine::Transform& BuildKitchen(engine::ObjectBuilder& root);

// Builds the machine under `root`, with `fillRack` adding the dishes and slots to the rack; returns
// the machine's animator and hands back the rack.
engine::Animator& BuildMachine(engine::ObjectBuilder& root, engine::Transform*& rack,
                               const std::function<void(engine::ObjectBuilder& rack)>& fillRack);

}  // namespace game::fitinthedishwasher
