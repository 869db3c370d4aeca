/*
 * Computes, per device class, the field of view that keeps the reference picture's full width, and
 * hands the list to a ScreenRatioFixer on the camera's object.
 */
#include "core/screen/CameraFraming.h"

#include <cmath>
#include <numbers>

#include "core/screen/ScreenRatioFixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The vertical field of view that shows on a screen of `aspect` all that `fieldOfView` shows on
// the reference phone.
float FittedFieldOfView(float fieldOfView, float aspect) {
    if (aspect >= kReferenceAspect) return fieldOfView;
    // The visible width grows with tan(half angle) x aspect, so the tangent is scaled, not the
    // angle. On the 1125 x 2436 class, 60 degrees becomes about 70.2: 0.577 x 0.5625 / 0.462 =
    // 0.703, whose arctangent is 35.1.
    const float halfTan = std::tan(fieldOfView * 0.5f / kDegrees) * kReferenceAspect / aspect;
    return 2.0f * std::atan(halfTan) * kDegrees;
}

}  // namespace

float AspectOf(IphoneAspectRatios devices) {
    switch (devices) {
        case IphoneAspectRatios::IphoneXXsXrXsMax: return 1125.0f / 2436.0f;
        case IphoneAspectRatios::AllIpads: return 1536.0f / 2048.0f;
        case IphoneAspectRatios::Default: break;
    }
    return kReferenceAspect;
}

std::vector<DeviceScreenConfigures> FramingOf(const engine::Vector3& position, float fieldOfView) {
    std::vector<DeviceScreenConfigures> list;
    for (IphoneAspectRatios devices :
         {IphoneAspectRatios::Default, IphoneAspectRatios::IphoneXXsXrXsMax, IphoneAspectRatios::AllIpads})
        list.push_back({devices, position, FittedFieldOfView(fieldOfView, AspectOf(devices))});
    return list;
}

ScreenRatioFixer& FitToScreens(engine::Camera& camera) {
    auto& fixer = camera.gameObject().AddComponent<ScreenRatioFixer>();
    // Position and field of view are read once, here, so set both on the camera before calling.
    fixer.SetDeviceScreenConfigures(FramingOf(camera.transform().Position(), camera.FieldOfView()));
    return fixer;
}

}  // namespace game
