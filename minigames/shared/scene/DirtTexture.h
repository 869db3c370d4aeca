#pragma once
// Procedural dirt for paintable surfaces: a texture of grime patches over a clean surface colour,
// and the clean reference the painting kit's change counter compares against. Cleaning paints the
// dirty texture toward the reference (BlendMode::Restore), so the counter's count is the number of
// texels still dirty: DirtyTexels at the start, falling as the player cleans.
//
// Grime is value noise thresholded with soft, noisy edges, in a blend between two dirt colours;
// `coverage` (0..1) is roughly the share of the texture under grime. The same seed gives the same
// texture on every machine (engine RandomSource).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace game::stage {

struct DirtLook {
    int width = 256;
    int height = 256;
    engine::Color clean{0.95f, 0.96f, 0.98f};
    engine::Color dirtDark{0.36f, 0.29f, 0.20f};
    engine::Color dirtLight{0.56f, 0.50f, 0.36f};
    float coverage = 0.6f;
    float featureTexels = 24.0f;  // size of a grime blob, in texels
    std::uint32_t seed = 1;
    std::string name = "Dirt";
    // Where grime may lie, by texel centre uv (0..1); empty: anywhere. A mesh whose uvs cover only
    // part of the texture (a disc) keeps the rest clean, so the count is of texels a tool can reach.
    std::function<bool(float u, float v)> where;
};

struct DirtTextures {
    std::shared_ptr<engine::Texture2D> dirty;
    std::shared_ptr<engine::Texture2D> clean;
    int dirtyTexels = 0;  // texels of `dirty` that differ from `clean`
};

DirtTextures MakeDirtTextures(const DirtLook& look);

// Multiplies the texels of `rect` (uv, 0..1) in `texture` by `color`: the colours of a mesh's parts
// under the grime, applied alike to the dirty texture and its clean reference.
void TintRect(engine::Texture2D& texture, const engine::Rect& rect, const engine::Color& color);

}  // namespace game::stage
