#pragma once
// The hell shop: paid with secondary money; its card states are stored under the hell key.
// A purchase re-tests every card's prerequisites, stores all hell card states, then runs the
// common purchase steps (ShopMetaMinigame::OnUICardBought).

#include "meta/shop/ShopMetaMinigame.h"

namespace game {

class HellShopMetaMinigame final : public ShopMetaMinigame {
public:
    void OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price) override;
};

}  // namespace game
