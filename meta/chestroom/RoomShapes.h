#pragma once
// The mesh pieces the chest room is built from: lit and glowing (unlit) materials and a child
// object showing one mesh. Materials are new per piece.

#include <memory>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::room {

// A lit material of `color`; `gloss` 0 (matte) to 1 (polished).
std::shared_ptr<engine::Material> Lit(const engine::Color& color, float gloss);

// A child `name` of `parent` at `at` (local), turned by `euler`, showing `mesh` in a lit `color`;
// it casts and receives the sun's shadows.
engine::GameObject& Piece(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                          std::shared_ptr<engine::Mesh> mesh, const engine::Color& color, float gloss,
                          const engine::Vector3& euler = engine::Vector3::zero);

// The same in an unlit `color` that casts no shadow: glows, light shafts.
engine::GameObject& Glow(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                         std::shared_ptr<engine::Mesh> mesh, const engine::Color& color);

}  // namespace game::room
