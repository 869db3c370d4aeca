#pragma once
// The rewarded chest of a shop scene. Its static `ChestOpened` event reports the money its
// opening animation revealed; the player data credits it (primary money when
// `isPrimaryScore`, else secondary money). `isRewarded` is always true for this chest.
// Least form: Initialize() shows the chest only on a side that counts as opened before; a tap
// does nothing yet.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldStatic.h"

namespace game {

class ShopMetaMinigame;

class ShopMetaRewardedChestBehaviour : public engine::Component {
public:
    // (money, isRewarded, isPrimaryScore)
    static inline engine::StaticEvent<int, bool, bool> ChestOpened;

    // Called at every opening of the scene with the side's opened-before flag.
    void Initialize(bool open, ShopMetaMinigame&) { gameObject().SetActive(open); }
    void Close() {}
};

}  // namespace game
