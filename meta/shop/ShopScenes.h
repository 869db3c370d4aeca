#pragma once
// The two shop scenes, built in code, each under its own root object, inactive until its side
// opens: the heaven shop (primary money) and the hell shop (secondary money).
//
// Heaven: a floating island of white cloud under a pale blue sky, gold stepping stones, soft white
// puffs round its edge and a bright warm-white sun; its items are a marble fountain, a temple, a
// tree of light and a pearly gate, veiled by white clouds until they go on sale. Hell: a rock of
// dark red basalt over a glowing lava sea under a smouldering red sky, lit by a low orange sun;
// a cauldron, a throne, a volcano and a lantern tower, veiled by dark smoke. Each side has its
// rewarded chest (gold on white in heaven, black iron with gold in hell) with its money label and
// countdown, a welcome overlay, and a row of four cards (ShopCardBuilder.h) along the bottom.
//
// Each scene is drawn by its own camera into a texture that a full-screen image of the shop's
// canvas shows over the level; that image is the input surface (ShopCanvas). The canvas sits
// below the heads-up interface, so the money counters, the back button and the toasts stay over
// the shop. The scene's objects are on their own layer, which only the shop's camera draws, and
// lie at the world's origin, where the camera's pan box is; the scene objects are inactive until
// a shop opens.

#include "meta/shop/HeavenShopMetaMinigame.h"
#include "meta/shop/HellShopMetaMinigame.h"

namespace game {

inline constexpr int kShopLayer = 22;
inline constexpr int kShopSortingOrder = -10;  // over the level's picture, under the heads-up panel

HeavenShopMetaMinigame& BuildHeavenShopScene();
HellShopMetaMinigame& BuildHellShopScene();

}  // namespace game
