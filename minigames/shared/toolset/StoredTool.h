#pragma once
// The step that shows the tool of the stored variant (a mini-game's HandleRewardedObject).
//
// ShowStoredTool(tools, kind, owner): hides every object of `tools` (one per tool variant) and
//   shows the one of the variant the tool store has selected for `kind`; a selected variant
//   without an object, or no tool store, falls back to tool 0 (logged with `owner`). Returns the
//   index shown, or -1 when not even tool 0 exists.

#include <string_view>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

int ShowStoredTool(const std::vector<engine::Ref<engine::GameObject>>& tools, MiniGameTypes kind,
                   std::string_view owner);

}  // namespace game
