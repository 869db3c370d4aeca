#pragma once
// Dishes and other round things as surfaces of revolution: a profile of (radius, height) points
// turned around the y axis. The uvs are a projection along y onto the xz plane, over the disc of
// the profile's largest radius (u from -x to +x, v from -z to +z), so a surface seen from above
// (a plate's face, a pot's bottom and walls) gives every texel one place: a painting tool then
// cleans exactly where it rubs.
//
//     // a plate: a flat well, a sloped rim and a rolled edge
//     auto plate = stage::Lathe({{0, 0}, {0.45f, 0}, {0.62f, 0.06f}, {0.66f, 0.07f}}, 48);
//
// The profile runs from the axis outward (or along the surface in any order); its faces point to
// the side the profile's left hand is on (walking from the first point to the last with y up: a
// profile going outward faces up). Normals are smooth around the axis and along the profile.

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace game::stage {

// `profile`: (radius, height) points; `segments` around (at least 3).
std::shared_ptr<engine::Mesh> Lathe(const std::vector<engine::Vector2>& profile, int segments = 48);

}  // namespace game::stage
