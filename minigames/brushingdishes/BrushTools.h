#pragma once
// The three brush models of the tool picker's variants and their icons:
//
//   0 (free)      a sky-blue round dish brush with a white handle
//   1 (bought)    a mint scrubbing brush with a wide grip
//   2 (rewarded)  a coral deluxe brush with a golden band and a wooden handle
//
// Each model stands on the brush's object with its bristles' tips at the object's origin and
// its handle toward the lower right of the screen; built inactive (the tool picker shows the
// selected one).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Sprite.h"

namespace game::brushingdishes {

inline constexpr int kBrushVariantCount = 3;

engine::GameObject& BuildBrushModel(engine::ObjectBuilder& brush, int variant);
std::shared_ptr<const engine::Sprite> MakeBrushIcon(int variant);

}  // namespace game::brushingdishes
