#pragma once
// The rewarded chest of a shop scene. Its static `ChestOpened` event reports the money its
// opening animation revealed; the player data credits it (primary money when
// `isPrimaryScore`, else secondary money). `isRewarded` is always true for this chest.
// The chest itself is not built yet, so nothing raises the event.

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"

namespace game {

class ShopMetaRewardedChestBehaviour : public engine::Component {
public:
    // (money, isRewarded, isPrimaryScore)
    static inline engine::StaticEvent<int, bool, bool> ChestOpened;
};

}  // namespace game
