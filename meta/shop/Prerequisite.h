#pragma once
// The unlock rule of a shop card: a list of prerequisites set on each card in the scene data.
// Only `TierCount` is evaluated (ShopMetaMinigame::CheckPrerequsities): it is met once at least
// `Count` items of tier `TierType` have cards that were bought (Rewarded or Complete). A
// prerequisite of the other two types is never met; `Items` is not read.

#include <vector>

#include "engine/core/Ref.h"

namespace game {

class ShopMetaItemBehaviour;

// The tier of a shop item (ShopMetaItemBehaviour::ItemTier).
enum class Tier : int { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3 };

enum class PrerequisiteType : int { EpicCount = 0, TierCount = 1, SpecifiedObjectTier = 2 };

struct Prerequisite {
    PrerequisiteType Type = PrerequisiteType::TierCount;
    int Count = 0;
    Tier TierType = Tier::Tier1;
    std::vector<engine::Ref<ShopMetaItemBehaviour>> Items;
};

}  // namespace game
