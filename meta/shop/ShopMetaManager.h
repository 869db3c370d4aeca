#pragma once
// Opens one side of the shop over the running level and closes it again. The rest of the game
// follows through two static events:
// - `ShopOpened(shop)`: a shop scene has opened (the mini-game's camera object was deactivated
//   and its canvas disabled first); the mini-game host closes the level's overlays and applies
//   the scene's lighting.
// - `ShopClosed()`: the shop scene has closed, after the mini-game's canvas and camera object
//   were restored; the host reopens the overlays and restores the mini-game's lighting.
// Nothing opens a shop yet, so neither event is raised.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldStatic.h"
#include "meta/shop/ShopMetaMinigame.h"

namespace game {

class ShopMetaManager : public engine::Component {
public:
    static inline engine::StaticEvent<engine::Ref<ShopMetaMinigame>> ShopOpened;
    static inline engine::StaticEvent<> ShopClosed;
};

}  // namespace game
