/*
 * Gives any mesh a grimy texture on a white material, then adds the paintable with its clean
 * reference and the counter bound to that paintable, in that order.
 */
#include "minigames/shared/scene/DirtyMesh.h"

#include "engine/math/Color.h"
#include "minigames/shared/scene/StageKit.h"

namespace game::stage {

DirtyMesh BuildDirtyMesh(engine::ObjectBuilder& b, std::shared_ptr<engine::Mesh> mesh, const DirtLook& dirt,
                         float gloss, int tolerance) {
    const DirtTextures textures = MakeDirtTextures(dirt);
    std::shared_ptr<engine::Material> material = Lit(engine::Color(1.0f, 1.0f, 1.0f), gloss);
    material->SetMainTexture(textures.dirty);
    b.Apply(Shape(std::move(mesh), material));
    DirtyMesh out;
    out.paintable = &b.Get().AddComponent<engine::Paintable>();
    out.paintable->SetReference(textures.clean);
    out.counter = &b.Get().AddComponent<engine::ChangeCounter>();
    out.counter->SetPaintable(out.paintable);
    // Zero or a negative value leaves the counter's own default tolerance in place.
    if (tolerance > 0) out.counter->SetTolerance(tolerance);
    out.dirtyTexels = textures.dirtyTexels;
    return out;
}

}  // namespace game::stage
