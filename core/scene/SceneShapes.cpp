/*
 * Supplies the materials and builder steps from which coded scenes put visible meshes on objects.
 * Piece is the shortest route: it adds a child, places it and applies a Shape step with a new lit
 * material.
 */
#include "core/scene/SceneShapes.h"

#include <utility>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game::shapes {

using engine::Color;
using engine::ObjectBuilder;

std::shared_ptr<engine::Material> Lit(const Color& color, float gloss) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "StageLit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

std::shared_ptr<engine::Material> Unlit(const Color& color) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "StageUnlit");
    m->SetColor(color);
    return m;
}

std::function<void(ObjectBuilder&)> Shape(std::shared_ptr<engine::Mesh> mesh,
                                          std::shared_ptr<engine::Material> material) {
    // The step owns its mesh and material through shared pointers, so it can outlive the caller's;
    // applied to several objects, it gives them all the same material.
    return [mesh = std::move(mesh), material = std::move(material)](ObjectBuilder& b) {
        b.With<engine::MeshFilter>([&](engine::MeshFilter& f) { f.SetSharedMesh(mesh); });
        b.With<engine::MeshRenderer>([&](engine::MeshRenderer& r) { r.SetSharedMaterial(material); });
    };
}

std::function<void(ObjectBuilder&)> Shape(std::shared_ptr<engine::Mesh> mesh, const Color& color,
                                          float gloss) {
    // The material is made when Shape is called, not when the step is applied.
    return Shape(std::move(mesh), Lit(color, gloss));
}

void Piece(ObjectBuilder& parent, const std::string& name, const engine::Vector3& at, std::shared_ptr<engine::Mesh> mesh,
           const Color& color, float gloss) {
    // The lambda captures by reference and moves `mesh` out, so it relies on Child running it
    // once, before Piece returns.
    parent.Child(name, [&](ObjectBuilder& b) { b.At(at).Apply(Shape(std::move(mesh), color, gloss)); });
}

}  // namespace game::shapes
