#include "core/input/InputPositionUtil.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"

namespace game {

engine::Vector3 InputPositionUtil::ScreenToWorldPosition(const engine::Vector3& screenPoint,
                                                         const engine::Camera& targetCam,
                                                         float targetPositionY) {
    const engine::Ray ray = targetCam.ScreenPointToRay(screenPoint);
    const engine::Vector3 camera = targetCam.transform().Position();
    const engine::Vector3 underCamera(camera.x, targetPositionY, camera.z);
    const float dy = ray.direction.y;
    if (!(std::abs(dy) >= 1e-6f)) return underCamera;
    const float distance = (targetPositionY - ray.origin.y) / dy;
    if (!(distance >= 0.0f) || !std::isfinite(distance)) return underCamera;
    engine::Vector3 hit = ray.GetPoint(distance);
    hit.y = targetPositionY;  // exact, whatever the rounding of the step
    return hit;
}

engine::Vector3 InputPositionUtil::ScreenToWorldPosition(const engine::Vector2& screenPoint,
                                                         const engine::Camera& targetCam,
                                                         float targetPositionY) {
    return ScreenToWorldPosition(engine::Vector3(screenPoint.x, screenPoint.y, 0.0f), targetCam,
                                 targetPositionY);
}

}  // namespace game
