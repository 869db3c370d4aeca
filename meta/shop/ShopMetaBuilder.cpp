/*
 * Creates the manager, builds both scenes and hands it references to them. A null buttons pointer
 * is allowed: the manager then gets its shops but no buttons controller.
 */
#include "meta/shop/ShopMetaBuilder.h"

#include "engine/core/GameObject.h"
#include "meta/shop/ShopScenes.h"

namespace game {

ShopMetaManager& BuildShopMeta(ShopMetaButtonsController* buttons) {
    auto& manager = engine::GameObject::Create("ShopMetaManager").AddComponent<ShopMetaManager>();
    HeavenShopMetaMinigame& heaven = BuildHeavenShopScene();
    HellShopMetaMinigame& hell = BuildHellShopScene();
    manager.SetShops(engine::Ref<ShopMetaMinigame>(heaven), engine::Ref<ShopMetaMinigame>(hell));
    if (buttons) manager.SetButtonsController(engine::Ref<ShopMetaButtonsController>(*buttons));
    return manager;
}

}  // namespace game
