#pragma once
// The three cloth models of the tool picker's variants, shown one at a time on the wiping cloth,
// and their icons:
//
//   0 (free)      a violet microfibre cloth, folded over at one corner
//   1 (bought)    a sunny yellow sponge on a green scouring back
//   2 (rewarded)  a hot-pink chamois mitt with its thumb
//
// Every model faces the camera (its broad side toward -z) and is centred on the cloth's object;
// the models are built inactive and the manager shows the selected one.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace game::steerwheelclean {

inline constexpr int kClothVariantCount = 3;

// The models under `cloth`, in variant order.
std::vector<engine::Ref<engine::GameObject>> BuildClothModels(engine::ObjectBuilder& cloth);

// The tool picker's icon of `variant`.
std::shared_ptr<const engine::Sprite> MakeClothIcon(int variant);

}  // namespace game::steerwheelclean
