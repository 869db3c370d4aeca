#pragma once
// Builds one shop card on a shop canvas: a rounded card with its state background, the item's
// picture (a rounded square for the normal form, a round one for the epic form), a price pill
// with the side's money icon, a rewarded-video pill with a small "video" mark, a lock and a tick
// badge, and the flip animations ("Flip", "EpicFlip1", "EpicFlip2": the card turns edge-on,
// swaps its face at the midpoint and turns back; unscaled time, as the shop runs at time
// scale 0). The card's object carries `name`, which the rewarded placement uses.

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "meta/shop/ShopMetaUICardBehaviour.h"

namespace game {

struct ShopCardLook {
    std::string name;
    engine::Vector2 position;       // from the parent's centre
    int price = 0;
    bool primaryMoney = true;       // a gold coin on the price, else a green gem
    engine::Color itemColor;        // the item's picture
};

inline constexpr float kShopCardWidth = 120.0f;
inline constexpr float kShopCardHeight = 170.0f;

ShopMetaUICardBehaviour& BuildShopCard(engine::Transform& parent, const ShopCardLook& look);

}  // namespace game
