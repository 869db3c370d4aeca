#pragma once
// The vase's shape and what lies on it, in the vase's local space (y up from the foot, the front
// facing -z, toward the camera):
//
// - VaseRadius(y): the outline: a narrow foot, a round belly, a slim neck and a flared lip.
// - VaseBody(inward): the glazed vase, turned all the way round (a lathe of the outline), its faces
//   pointing out, or in for its lining (which shows inside the mouth and gives the vase a solid
//   shadow from every side).
// - VaseShell(): the dirty coat over the front: the outline pushed out by kShellGap, over the
//   angles [-kShellAngle, kShellAngle] from the front (beyond the silhouette, so its edges never
//   show) and the heights [kShellBottom, kShellTop]. Its uvs unroll it: u along the angle, v up the
//   height, so every texel of the texture lies once on the coat.
// - BrushPath(): the brush's path: rows across the front at kRowHeights, top to bottom, going
//   left and right in turn, on the coat's surface; the rows are close enough that the brush's
//   painter (kBrushRadius) leaves no gap between them.
// - SurfacePoint(angle, y, lift): the point at `angle` (degrees from the front, positive to the
//   right) and height y, `lift` out from the outline.

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace game::vaseclean {

inline constexpr float kShellGap = 0.012f;
inline constexpr float kShellAngle = 112.0f;
inline constexpr float kShellBottom = 0.12f;
inline constexpr float kShellTop = 3.06f;
inline constexpr float kPathAngle = 96.0f;
inline constexpr float kBrushRadius = 0.3f;
inline constexpr std::array<float, 8> kRowHeights{2.92f, 2.55f, 2.18f, 1.81f, 1.44f, 1.07f, 0.70f, 0.33f};

float VaseRadius(float y);
engine::Vector3 SurfacePoint(float angleDegrees, float y, float lift = kShellGap);

std::shared_ptr<engine::Mesh> VaseBody(bool inward = false);
std::shared_ptr<engine::Mesh> VaseShell();
std::vector<engine::Vector3> BrushPath();

}  // namespace game::vaseclean
