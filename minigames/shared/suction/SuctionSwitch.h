#pragma once
// The switch of a hand-held suction tool: on the press its suction trigger's collider is enabled
// and its indicator turns green, on the release the collider is disabled and the indicator turns
// red. The colour goes into the indicator's shared material, so each tool's scene gives its
// indicator a material of its own. A missing trigger or indicator is skipped.

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class SuctionTrigger;

struct SwitchButtonColors {
    static engine::Color On() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static engine::Color Off() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
};

void SetSuctionSwitch(SuctionTrigger* trigger, engine::MeshRenderer* indicator, bool on);

}  // namespace game
