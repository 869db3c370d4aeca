#pragma once
// One themed shop scene (heaven: primary money; hell: secondary money). It brings its own
// lighting (editor-set, see core/minigame/LightingOverrideFields.h), which the mini-game host applies
// while the scene is open.
//
// `ShopBoughtItem(primary, price)` is raised for every card bought: the money kind (primary
// when true, else secondary) and the price to take from it; the player data takes it. The
// shop scenes are not built yet, so nothing raises it.

#include "core/minigame/LightingOverrideFields.h"
#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "meta/shop/AnimationSequence.h"

namespace game {

class ShopMetaMinigame : public engine::Component, public LightingOverrideFields {
public:
    static inline engine::StaticEvent<bool, int> ShopBoughtItem;
    static inline engine::StaticEvent<AnimationSequence> NewSequenceReceived;
};

}  // namespace game
