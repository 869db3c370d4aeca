#pragma once
// Builds the shop's manager with its two scenes, wired to the shop buttons of the heads-up panel.

#include "meta/shop/ShopMetaButtonsController.h"
#include "meta/shop/ShopMetaManager.h"

namespace game {

ShopMetaManager& BuildShopMeta(ShopMetaButtonsController* buttons);

}  // namespace game
