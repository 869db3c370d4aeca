#pragma once
// The chest room: the reward scene of the main scene for three collected keys, shown over the
// frozen level. It brings its own lighting (editor-set, see core/minigame/LightingOverrideFields.h),
// which the mini-game host applies while the room is shown. For now the room is only this: its
// lighting and its place as the argument of RewardedKeysManager::ChestMiniGameOpening; nothing
// opens it yet.

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"

namespace game {

class ChestOpeningMetaMiniGameManager : public engine::Component, public LightingOverrideFields {};

}  // namespace game
