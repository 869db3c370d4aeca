#pragma once
// State of one shop card. A card only moves forward: `Locked` (not yet for sale) to `Unlocked`
// (for sale for money) by its prerequisites, to `Rewarded` (bought; its upgrade can be unlocked
// with a rewarded video) by a purchase, to `Complete` (upgraded). The values are stored, one
// decimal digit per card (see ShopItemsData.h), so they are fixed.

namespace game {

enum class UICardState : int {
    Locked = 0,
    Unlocked = 1,
    Rewarded = 2,
    Complete = 3,
};

}  // namespace game
