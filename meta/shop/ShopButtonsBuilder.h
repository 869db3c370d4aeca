#pragma once
// Builds the shop's buttons on the heads-up panel and the controller that drives them, on the
// right edge under the money pill: per side a round shop button (heaven: white with a gold coin
// and a halo; hell: dark red with a green gem and horns) with a small "Shop" pill under it,
// a "New!" pill that pops out beside it for a moment, and a "Back" pill at the bottom of the
// screen while that side is open. Every button starts hidden (scale 0) and pops in and out
// through its animator, on unscaled time.

#include "engine/core/Transform.h"
#include "meta/shop/ShopMetaButtonsController.h"

namespace game {

ShopMetaButtonsController& BuildShopButtons(engine::Transform& panel);

}  // namespace game
