#pragma once
// The rewarded wheel of the wheel-of-fortune level. Its static `OnRewardedWheelSpinned` event is
// raised at the start of each spin of a wheel that is not the default wheel, before the wheel
// reads the player's rewarded spin count (the player data adds one to that count on it). The wheel itself is
// not built yet, so nothing raises the event.

#include "engine/core/WorldStatic.h"

namespace game {

class RewardedWheel {
public:
    static inline engine::StaticEvent<> OnRewardedWheelSpinned;
};

}  // namespace game
