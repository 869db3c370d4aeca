#pragma once
// The finger step of a scripted player steering a box-mapped d-pad tool (minigames/shared/motion/
// AxisMapping.h): the ratio that puts the tool's target at `aim` (the box mapping inverted on each
// axis, kept within 0.98 so drag-along never moves the centre), the finger spot of that ratio
// (centre + ratio * radius), and the next finger position on the way there: at most `maxStep`
// pixels from `finger`, and at least one pixel so that every frame is a drag.

#include "engine/math/Vector2.h"

namespace game::test {

struct DpadBox {
    float minX, maxX, minY, maxY;
};

// The ratio on one axis whose box mapping between `a` and `b` gives `target`.
float BoxRatio(float a, float b, float target);

engine::Vector2 DpadFingerStep(engine::Vector2 finger, engine::Vector2 aim, const DpadBox& box,
                               engine::Vector2 centre, float radius, float maxStep);

}  // namespace game::test
