#pragma once
// The erasers: the desk's three models of the tool picker's variants (0 a pink rubber block,
// 1 a blue-and-white two-tone eraser, 2 a yellow pencil-top eraser with a silver sleeve), built
// inactive on the eraser's object with their underside at its origin; the board's felt eraser (a
// wooden back on grey felt, its felt at the origin facing the eraser's +y); and the icons.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/Sprite.h"

namespace game::cleanclassroom {

inline constexpr int kEraserVariantCount = 3;

engine::GameObject& BuildEraserModel(engine::ObjectBuilder& eraser, int variant);
void BuildBoardEraserModel(engine::ObjectBuilder& eraser);
std::shared_ptr<const engine::Sprite> MakeEraserIcon(int variant);

}  // namespace game::cleanclassroom
