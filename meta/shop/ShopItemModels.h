#pragma once
// The 3D items of the two shops, built in code from a few large rounded shapes: each item has a
// normal model (shown with stone-grey "locked" materials while its card is for sale, in its own
// colours once bought) and an epic model (the normal shapes in their colours crowned with gold and
// glowing parts), a cloud cover of puffs over it, and an animator: "Enable" pops the normal model
// up, "Evolve1" makes it hop and spin, "Evolve2" hops, swaps in the epic model at its top
// (WaitForEvolve2Break) and settles; both evolutions end with EvolveAnimEnd. The animator runs on
// unscaled time (the shop runs while the game is frozen).
//
// Heaven: a marble fountain, a temple, a tree of light and a pearly gate. Hell: a cauldron, a
// throne, a volcano and a lantern tower. An item's origin is the middle of its foot; items are
// about 40 to 55 units across.

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "meta/shop/Prerequisite.h"

namespace game {

class ShopMetaItemBehaviour;

enum class ShopItemKind { Fountain, Temple, LightTree, Gate, Cauldron, Throne, Volcano, Lantern };

inline constexpr float kItemEvolve1Seconds = 1.0f;
inline constexpr float kItemEvolve2Seconds = 1.4f;

// The item `kind` at `at` under `parent`, with its cloud cover in `cloudColor`.
ShopMetaItemBehaviour& BuildShopItem(engine::Transform& parent, ShopItemKind kind, const engine::Vector3& at,
                                     Tier tier, const engine::Color& cloudColor);

}  // namespace game
