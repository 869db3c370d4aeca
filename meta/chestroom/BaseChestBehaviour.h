#pragma once
// Base of the chests of the chest room. Its static `ChestOpened` event is how the rest of the
// game learns that a chest's opening animation has revealed its money: the player data credits
// the amount (primary money when `isPrimaryScore`, else secondary money) and the keys manager
// sums what key-opened chests paid. No chest is built on it yet, so nothing raises it.

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"

namespace game {

class BaseChestBehaviour : public engine::Component {
public:
    // (money, isRewarded, isPrimaryScore): `money` is the chest's amount; `isRewarded` is true
    // for the chest opened through a rewarded video.
    static inline engine::StaticEvent<int, bool, bool> ChestOpened;
};

}  // namespace game
