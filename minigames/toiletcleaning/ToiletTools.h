#pragma once
// The toilet's two tools in the tool picker's three variants, one bottle skin and one brush skin
// each, shown one pair at a time, and their icons:
//
//   0 (free)      a lime bottle with a blue cap; a blue brush with turquoise bristles
//   1 (bought)    a coral bottle with a yellow cap; a coral brush with yellow bristles
//   2 (rewarded)  a violet bottle with a gold cap; a gold brush with pink bristles
//
// The bottle's body is centred on its object, its curved neck leans forward and down and ends at
// kNozzleTip. The brush is built in the frame of its pivot turned by its yaw only (its pitch undone),
// the handle rising from the bristle head on the bowl's wall through the pivot. Skins are built
// inactive; the manager shows the selected pair.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace game::toiletcleaning {

inline constexpr int kToolVariantCount = 3;
inline const engine::Vector3 kNozzleTip{0.0f, 0.72f, -0.85f};

// The skins under `bottle` and `brush`, in variant order.
std::vector<engine::Ref<engine::GameObject>> BuildBottleSkins(engine::ObjectBuilder& bottle);
std::vector<engine::Ref<engine::GameObject>> BuildBrushSkins(engine::ObjectBuilder& brush);

// The tool picker's icon of `variant`.
std::shared_ptr<const engine::Sprite> MakeToolIcon(int variant);

}  // namespace game::toiletcleaning
