#pragma once
// The finger step of a scripted player steering a lag-follow tool (0.05 world units per pixel of
// drag) over a horizontal surface toward a goal: it looks at the tool's point and the goal on
// screen through the mini-game camera, reads both back onto the horizontal plane at the goal's
// height, and returns the drag (pixels) that closes `gain` of the seen gap, at most `maxStep`
// pixels long and at least one pixel while a gap remains (a still finger sends no drag). None when
// either point is off screen.

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game::test {

std::optional<engine::Vector2> ChaseStep(const engine::Camera& camera, const engine::Vector3& tool,
                                         const engine::Vector3& goal, float maxStep, float gain = 0.35f,
                                         float pixelsPerUnit = 20.0f);

}  // namespace game::test
