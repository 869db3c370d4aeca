#pragma once
// The level variants of the hand-held vacuum mini-game, one level object each (inactive):
//
//   0 "Na"  a cream rug with a coral border on a wooden floor: 12 cereal rings and crumbs
//   1 "Nb"  a sky-blue car seat: 16 crumbs, seeds and cereal rings
//   2 "Nc"  a pale mint table top: 20 confetti flakes and cereal rings
//
// Every item is a small colourful shape with a box collider and a dynamic rigidbody on the
// suction layer (13), lying at rest on the surface's static collider, spread over the work area
// on a sunflower spiral (even, deterministic, no overlaps). The three tools of the picker's
// variants start at the bottom right of the work area; their mover's bounds cover every item.

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {
class RelayInput;
}

namespace game::handheldcleaner {

class HandheldLevelBehaviour;

inline constexpr int kLevelCount = 3;
inline constexpr int kSuctionLayer = 13;

// The centre of the work area, where the clean burst plays.
inline const engine::Vector3 kWorkAreaCentre{0.0f, 0.4f, 0.4f};

// Builds level `index` (0..2) under `levels`, inactive, its tools driven by `input`.
HandheldLevelBehaviour& BuildLevel(engine::ObjectBuilder& levels, int index,
                                   const engine::Ref<RelayInput>& input);

}  // namespace game::handheldcleaner
