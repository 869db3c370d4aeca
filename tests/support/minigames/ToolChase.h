#pragma once
// The finger step of a scripted player steering a lag-follow tool (0.05 world units per pixel of
// drag) over a horizontal surface toward a goal: it looks at the tool's point and the goal on
// screen through the mini-game camera, reads both back onto the horizontal plane at the goal's
// height, and returns the drag (pixels) that closes `gain` of the seen gap, at most `maxStep`
// pixels long and at least one pixel while a gap remains (a still finger sends no drag). None when
// either point is off screen.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game::test {

std::optional<engine::Vector2> ChaseStep(const engine::Camera& camera, const engine::Vector3& tool,
                                         const engine::Vector3& goal, float maxStep, float gain = 0.35f,
                                         float pixelsPerUnit = 20.0f);

// A sweep over a rectangle of the horizontal plane at `height`: rows `spacing` apart from zMin to
// zMax, walked left to right, then right to left, and so on; Goal() returns the corner to head for
// and moves on to the next once the tool is within `reached` of it (on the plane), starting over
// after the last.
class RowSweep {
public:
    RowSweep(float xMin, float xMax, float zMin, float zMax, float height, float spacing, float reached = 0.12f);
    const engine::Vector3& Goal(const engine::Vector3& tool);
    std::size_t Passed() const { return _next; }

private:
    std::vector<engine::Vector3> _route;
    std::size_t _next = 0;
    float _reached;
};

}  // namespace game::test
