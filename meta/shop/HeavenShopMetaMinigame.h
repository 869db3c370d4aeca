#pragma once
// The heaven shop: paid with primary money; its card states are stored under the heaven key.
// A purchase re-tests every card's prerequisites, stores all heaven card states, then runs the
// common purchase steps (ShopMetaMinigame::OnUICardBought).

#include "meta/shop/ShopMetaMinigame.h"

namespace game {

class HeavenShopMetaMinigame final : public ShopMetaMinigame {
public:
    void OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price) override;
};

}  // namespace game
