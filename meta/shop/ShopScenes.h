#pragma once
// The two shop scenes, built in code, each under its own inactive root object until its side
// opens: the heaven shop (primary money) and the hell shop (secondary money), with their cards
// on the shop canvas, their items, camera, chest and lighting.

#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/HellShopMetaMinigame.h"

namespace game {

HeavenShopMetaMinigame& BuildHeavenShopScene();
HellShopMetaMinigame& BuildHellShopScene();

}  // namespace game
