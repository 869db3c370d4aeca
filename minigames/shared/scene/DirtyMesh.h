#pragma once
// Paintable dirt on any mesh (a dish's face, a desk top): on `b`, the mesh textured with
// procedural grime over the clean colour (MakeDirtTextures), a Paintable that restores toward the
// clean texture, and a ChangeCounter against it, whose count is the number of texels still dirty
// (dirtyTexels at the start, falling as a tool cleans). The mesh's uvs must give each texel one
// place on the surface; DirtLook::where keeps the grime to the part of the texture they cover.
// `tolerance` (0..255) lets texels a shade off the clean colour (a soft brush edge) read as clean.

#include <memory>

#include "engine/core/ObjectBuilder.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/render/Mesh.h"
#include "minigames/shared/scene/DirtTexture.h"

namespace game::stage {

struct DirtyMesh {
    engine::Paintable* paintable = nullptr;
    engine::ChangeCounter* counter = nullptr;
    int dirtyTexels = 0;
};

DirtyMesh BuildDirtyMesh(engine::ObjectBuilder& b, std::shared_ptr<engine::Mesh> mesh, const DirtLook& dirt,
                         float gloss = 0.15f, int tolerance = 0);

}  // namespace game::stage
