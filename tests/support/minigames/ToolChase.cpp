/*
 * Turns the gap between a tool and its goal, as seen through the camera, into a finger drag, and
 * supplies the goals by walking a back-and-forth route of row ends. ChaseStep keeps no state,
 * while RowSweep remembers how far along its route the tool has come.
 */
#include "tests/support/minigames/ToolChase.h"

#include "engine/math/Plane.h"

namespace game::test {

namespace {

// Where a point seen on screen lies on the horizontal plane at `height`.
std::optional<engine::Vector3> OnPlane(const engine::Camera& camera, const engine::Vector3& world, float height) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    // A depth of zero or less means the point is not in front of the camera, where its screen
    // position would be meaningless.
    if (screen.z <= 0.0f) return std::nullopt;
    const engine::Ray ray = camera.ScreenPointToRay(engine::Vector2(screen.x, screen.y));
    const engine::Plane plane(engine::Vector3::up, engine::Vector3(0.0f, height, 0.0f));
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return std::nullopt;
    return ray.GetPoint(enter);
}

}  // namespace

std::optional<engine::Vector2> ChaseStep(const engine::Camera& camera, const engine::Vector3& tool,
                                         const engine::Vector3& goal, float maxStep, float gain,
                                         float pixelsPerUnit) {
    // Both points are projected onto the goal's plane, so a tool above that plane is compared by
    // where it appears to be, not by its own x and z.
    const auto seenGoal = OnPlane(camera, goal, goal.y);
    const auto seenTool = OnPlane(camera, tool, goal.y);
    if (!seenGoal || !seenTool) return std::nullopt;
    engine::Vector2 step((seenGoal->x - seenTool->x) * pixelsPerUnit * gain,
                         (seenGoal->z - seenTool->z) * pixelsPerUnit * gain);
    // With the default gain and scale, a gap of 1 unit gives 20 * 0.35 = 7 pixels before this cap.
    if (step.Magnitude() > maxStep) step = step.Normalized() * maxStep;
    // Short steps are stretched to a full pixel; with almost no gap there is no direction to keep,
    // so the finger goes one pixel right.
    if (step.Magnitude() < 1.0f) step = step.Magnitude() > 1e-4f ? step.Normalized() : engine::Vector2(1.0f, 0.0f);
    return step;
}

RowSweep::RowSweep(float xMin, float xMax, float zMin, float zMax, float height, float spacing, float reached)
    : _reached(reached) {
    bool leftToRight = true;
    // Each row starts at the side where the previous one ended, so between rows the tool moves
    // only by the spacing. The 1e-3 slack keeps a last row that rounding puts just past zMax.
    for (float z = zMin; z <= zMax + 1e-3f; z += spacing, leftToRight = !leftToRight) {
        _route.emplace_back(leftToRight ? xMin : xMax, height, z);
        _route.emplace_back(leftToRight ? xMax : xMin, height, z);
    }
}

const engine::Vector3& RowSweep::Goal(const engine::Vector3& tool) {
    const engine::Vector3& goal = _route[_next % _route.size()];
    const engine::Vector3 flat(tool.x - goal.x, 0.0f, tool.z - goal.z);
    // Moves on by at most one corner per call. _next is wrapped only when indexing, so Passed()
    // keeps growing over repeated laps; the route needs at least one row, or the modulo has a zero
    // divisor.
    if (flat.Magnitude() < _reached) ++_next;
    return _route[_next % _route.size()];
}

}  // namespace game::test
