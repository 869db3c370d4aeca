/*
 * Builds one-mesh child objects through the object builder and hands each finished object back to
 * the caller by reference.
 */
#include "meta/chestroom/RoomShapes.h"

#include <utility>

#include "core/scene/SceneShapes.h"
#include "engine/render/MeshRenderer.h"

namespace game::room {

engine::GameObject& Piece(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                          std::shared_ptr<engine::Mesh> mesh, const engine::Color& color, float gloss,
                          const engine::Vector3& euler) {
    // Filled inside the callback and dereferenced right after Child, so Child has to run the
    // callback before it returns.
    engine::GameObject* made = nullptr;
    parent.Child(name, [&](engine::ObjectBuilder& b) {
        b.At(at).Euler(euler).Apply(shapes::Shape(std::move(mesh), color, gloss));
        made = &b.Get();
    });
    return *made;
}

engine::GameObject& Glow(engine::ObjectBuilder& parent, const std::string& name, const engine::Vector3& at,
                         std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    engine::GameObject* made = nullptr;
    parent.Child(name, [&](engine::ObjectBuilder& b) {
        b.At(at).Apply(shapes::Shape(std::move(mesh), shapes::Unlit(color)));
        // Apply has to come first: it supplies the MeshRenderer that is fetched here and used
        // without a null test.
        b.Get().GetComponent<engine::MeshRenderer>()->SetCastShadows(false);
        made = &b.Get();
    });
    return *made;
}

}  // namespace game::room
