#pragma once
// Meshes of the tyre scenes that the primitives lack.
//
// Ring(outer, inner, segments): a flat ring in the xy plane facing -z (toward a camera looking
// along +z), its uv the planar projection of x and y onto 0..1 over the outer square, so a
// paintable texture on it is painted where the ring is and its corners stay unused. RingTexel
// says whether a texel of a size x size texture lies on the ring.

#include <memory>

#include "engine/render/Mesh.h"

namespace game::tyrecleaning {

std::shared_ptr<engine::Mesh> Ring(float outer, float inner, int segments = 96);

bool RingTexel(int x, int y, int size, float outer, float inner);

}  // namespace game::tyrecleaning
