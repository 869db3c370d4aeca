#pragma once
// The mesh pieces the chest room is built from, on the scenes' shared kit (core/scene/SceneShapes.h):
// a child object showing one mesh, lit, or glowing (unlit and casting no shadow).

#include <memory>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace game::room {

// A child `name` of `parent` at `at` (local), turned by `euler`, showing `mesh` in a lit `color`.
engine::GameObject& Piece(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                          std::shared_ptr<engine::Mesh> mesh, const engine::Color& color, float gloss,
                          const engine::Vector3& euler = engine::Vector3::zero);

// The same in an unlit `color` that casts no shadow: glows, flames.
engine::GameObject& Glow(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                         std::shared_ptr<engine::Mesh> mesh, const engine::Color& color);

}  // namespace game::room
