#pragma once
// A text standing in the scene: a small world-space canvas (one canvas unit = 0.005 world units)
// of `size` canvas units centred at `at`, showing `text`; it catches no touches, so the collider
// behind it still takes them.

#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"

namespace game::wheel {

engine::Text& WorldLabel(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                         const std::string& text, int fontSize, const engine::Color& color,
                         engine::Vector2 size = {220.0f, 90.0f});

}  // namespace game::wheel
