#pragma once
// The tool picker as a mini-game template carries it: the ToolSetHandler on the template's root
// with its three variants and the bought variant's price, and its strip as a column in the lower
// right of the mini-game's canvas (beside the thumb's area, below the work area). Build it after
// the canvas's input surface, so the strip's buttons take the touches that hit them.
//
// ListFrontOffers gives the manager the two front offers the level order may put before play (the
// item-pop offer first, then the gift-box offer); both unlock the rewarded variant for a video.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "minigames/shared/toolset/ToolSetStrip.h"

namespace game {

class MiniGameManager;

ToolSetHandler& AddToolPicker(engine::GameObject& root, engine::Canvas& canvas, std::vector<RewardedObject> variants,
                              int boughtVariantPrice);
// The same with the strip placed by `strip` (a scene whose lower right holds a control of its own).
ToolSetHandler& AddToolPicker(engine::GameObject& root, engine::Canvas& canvas, std::vector<RewardedObject> variants,
                              int boughtVariantPrice, const ToolSetStripOptions& strip);

void ListFrontOffers(MiniGameManager& manager);

}  // namespace game
