#include "meta/chestroom/RoomShapes.h"

#include <utility>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game::room {

std::shared_ptr<engine::Material> Lit(const engine::Color& color, float gloss) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Lit, "ChestRoomLit");
    m->SetColor(color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

namespace {

engine::GameObject& MeshChild(engine::ObjectBuilder& parent, const std::string& name,
                              const engine::Vector3& at, const engine::Vector3& euler,
                              std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                              bool shadows) {
    engine::GameObject* made = nullptr;
    parent.Child(name, [&](engine::ObjectBuilder& b) {
        b.At(at).Euler(euler);
        b.With<engine::MeshFilter>([&](engine::MeshFilter& f) { f.SetSharedMesh(std::move(mesh)); });
        b.With<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            r.SetSharedMaterial(std::move(material));
            r.SetCastShadows(shadows);
            r.SetReceiveShadows(shadows);
        });
        made = &b.Get();
    });
    return *made;
}

}  // namespace

engine::GameObject& Piece(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                          std::shared_ptr<engine::Mesh> mesh, const engine::Color& color, float gloss,
                          const engine::Vector3& euler) {
    return MeshChild(parent, name, at, euler, std::move(mesh), Lit(color, gloss), true);
}

engine::GameObject& Glow(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                         std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    auto m = std::make_shared<engine::Material>(engine::ShaderKind::Unlit, "ChestRoomGlow");
    m->SetColor(color);
    return MeshChild(parent, name, at, engine::Vector3::zero, std::move(mesh), std::move(m), false);
}

}  // namespace game::room
