#pragma once
// How the main camera frames the scene on one device aspect class (scene data): its world
// position and vertical field of view.

#include "core/screen/ScreenShapeClasses.h"
#include "engine/math/Vector3.h"

namespace game {

struct DeviceScreenConfigures {
    IphoneAspectRatios Devices = IphoneAspectRatios::Default;
    engine::Vector3 CameraPosition;
    float FieldOfView = 60.0f;
};

}  // namespace game
