#pragma once
// The pieces scenes built in code are made of: lit and unlit materials and mesh steps for
// ObjectBuilder::Apply. The mini-games' scene kit (minigames/shared/scene/StageKit.h) and the
// meta-games' scenes share them.
//
//     root.Child("Counter", [](ObjectBuilder& b) {
//         b.At({0, 0.4f, 0}).Apply(shapes::Shape(Primitives::RoundedBox({3, 0.2f, 2}, 0.05f), kWhite));
//     });
//
// Materials are new per call: a scene that recolours a material at run time (a switch indicator)
// owns that material alone.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace game::shapes {

// A lit material of `color`; `gloss` 0 (matte) to 1 (polished).
std::shared_ptr<engine::Material> Lit(const engine::Color& color, float gloss = 0.25f);
// An unlit material (glows: indicators, sparkles, screens).
std::shared_ptr<engine::Material> Unlit(const engine::Color& color);

// A mesh step: MeshFilter with `mesh` and MeshRenderer with `material` (or a new Lit(color)).
std::function<void(engine::ObjectBuilder&)> Shape(std::shared_ptr<engine::Mesh> mesh,
                                                  std::shared_ptr<engine::Material> material);
std::function<void(engine::ObjectBuilder&)> Shape(std::shared_ptr<engine::Mesh> mesh,
                                                  const engine::Color& color, float gloss = 0.25f);

// A child `name` of `parent` at `at` (local) showing `mesh` in a lit `color`.
void Piece(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
           std::shared_ptr<engine::Mesh> mesh, const engine::Color& color, float gloss = 0.25f);

}  // namespace game::shapes
