#pragma once
// Screen point to a point on a horizontal plane: where the camera's ray through the point meets
// the plane y = targetPositionY. The 2-vector overload takes z = 0.
//
// The game uses it with cameras above the plane looking down onto it. The intersection uses the
// ray's signed vertical direction, so a ray that points away from the plane (upward from above it,
// downward from below) or runs parallel to it (|direction.y| < 1e-6) has no hit; the result is then
// the point of the plane straight under (or over) the camera: finite and on the plane, so a tool
// that follows it stays in the scene instead of flying off to infinity or to the mirrored side.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

struct InputPositionUtil {
    InputPositionUtil() = delete;

    static engine::Vector3 ScreenToWorldPosition(const engine::Vector3& screenPoint,
                                                 const engine::Camera& targetCam, float targetPositionY);
    static engine::Vector3 ScreenToWorldPosition(const engine::Vector2& screenPoint,
                                                 const engine::Camera& targetCam, float targetPositionY);
};

}  // namespace game
