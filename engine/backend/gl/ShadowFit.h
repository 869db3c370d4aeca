#pragma once
// Where the sun's shadow map lies for one camera: an orthographic box along the sun's direction,
// fitted to what the camera sees up to the shadow distance, so the map's texels are spent where
// shadows can show.
//
// - Across the sun's direction the box covers, as seen from the sun, the parts of the receivers
//   (the world bounds of the shadow-receiving items the camera draws) that lie inside the
//   camera's view between its near plane and min(far plane, shadow distance): each receiver's
//   box is clipped to that slice of the view. A small scene thus gets the whole map, however far
//   the shadow distance reaches, and a large floor only the part of it that is seen.
// - The box is square. Its side is rounded up a ladder of sizes (eight steps per doubling) and
//   its corner snapped to whole texels, so small changes (a tool moving over the table) leave
//   the map where it was and the shadows' edges do not crawl.
// - Along the sun's direction it reaches from the nearest caster whose bounds overlap the box
//   (casters off to the side cannot throw a shadow into it) to the farthest receiver, both ends
//   rounded outwards to an eighth of the box's side, so a caster moving a little keeps the box.
// - Nothing to fit (a shadow distance of 0, no receivers in the view slice) gives no box.

#include <optional>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine::gl {

struct ShadowFitInput {
    Matrix4x4 cameraViewProjection;  // projection * world-to-view
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float shadowDistance = 0.0f;
    Vector3 sunDirection{0.0f, -1.0f, 0.0f};  // the direction the light travels
    int mapSize = 1024;                       // texels on a side
    std::span<const Bounds> receivers;        // world bounds
    std::span<const Bounds> casters;          // world bounds
};

struct ShadowBox {
    Matrix4x4 worldToShadow;  // world to the box's clip space: x, y, z in [-1, 1] inside it
    float texelSize = 0.0f;   // world size of one texel across the sun's direction
    float depth = 0.0f;       // world length of the box along the sun's direction
};

std::optional<ShadowBox> FitShadowBox(const ShadowFitInput& input);

}  // namespace engine::gl
