#pragma once
// One mesh made of several procedural parts, for an object that is painted as one surface (one
// paintable, one change counter): each part is placed by its own pose and scale, and its uvs are
// squeezed into a rectangle of the shared texture of its own, so no two parts share a texel.
//
//     std::shared_ptr<Mesh> wheel = stage::MergeParts("Wheel", {
//         {Primitives::Torus(0.78f, 0.07f), {}, Quaternion::Euler(90, 0, 0), Vector3::one, {0, 0, 1, 0.6f}},
//         {Primitives::Cylinder(0.2f, 0.1f), hubPosition, hubRotation, Vector3::one, {0, 0.6f, 1, 0.4f}},
//     });
//
// Normals are turned with the parts (a non-uniform scale bends them as it bends the surface);
// the result has one submesh and recalculated bounds.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace game::stage {

struct MeshPart {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Vector3 position{};
    engine::Quaternion rotation{};
    engine::Vector3 scale = engine::Vector3::one;
    engine::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // where the part's 0..1 uvs go
};

std::shared_ptr<engine::Mesh> MergeParts(std::string name, const std::vector<MeshPart>& parts);

}  // namespace game::stage
