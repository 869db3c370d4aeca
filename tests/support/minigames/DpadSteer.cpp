/*
 * Turns an aim point within a box into the next finger position on a d-pad, each axis solved
 * separately.
 */
#include "tests/support/minigames/DpadSteer.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game::test {

float BoxRatio(float a, float b, float target) {
    // With a = 2, b = 6 and target = 5, mid is 4, half is 2 and the ratio 0.5; fabs lets the ends
    // come in either order.
    const float mid = (a + b) * 0.5f, half = std::fabs(b - mid);
    return engine::Mathf::Clamp((target - mid) / half, -0.98f, 0.98f);
}

engine::Vector2 DpadFingerStep(engine::Vector2 finger, engine::Vector2 aim, const DpadBox& box,
                               engine::Vector2 centre, float radius, float maxStep) {
    const engine::Vector2 ratio(BoxRatio(box.minX, box.maxX, aim.x), BoxRatio(box.minY, box.maxY, aim.y));
    engine::Vector2 step = centre + ratio * radius - finger;
    if (step.Magnitude() > maxStep) step = step.Normalized() * maxStep;
    // A finger already on its spot steps one pixel right, then back left on the next call.
    if (step.Magnitude() < 1.0f) step = engine::Vector2(step.x >= 0.0f ? 1.0f : -1.0f, 0.0f);
    return finger + step;
}

}  // namespace game::test
