#pragma once
// The framing list of a camera composed on the reference phone (1080 x 1920 portrait), and the
// one call that fits such a camera to every device class with a ScreenRatioFixer.
//
// Each class keeps the camera's position and gets the narrowest vertical field of view that
// still shows the whole picture of the reference phone: the tall phones (1125 x 2436 and their
// class) widen it so that the scene keeps its width; the tablets, wider than the reference, keep
// it and show a little more at the sides. Default is the camera as built.
//
// Every mini-game camera made through the scene kit (stage::AddCamera) and the template stage's
// camera are fitted with FitToScreens while they are built.

#include <vector>

#include "core/screen/DeviceScreenConfigures.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game {

class ScreenRatioFixer;

// Screen width / height of the reference phone and of each class's devices.
inline constexpr float kReferenceAspect = 1080.0f / 1920.0f;
float AspectOf(IphoneAspectRatios devices);

// One entry per class for a camera at `position` (world) with vertical `fieldOfView` (degrees).
std::vector<DeviceScreenConfigures> FramingOf(const engine::Vector3& position, float fieldOfView);

// Adds a ScreenRatioFixer to the camera's object with FramingOf(its world position, its field of
// view). Call it while the object is being built, before it wakes (the fixer acts when it wakes).
ScreenRatioFixer& FitToScreens(engine::Camera& camera);

}  // namespace game
