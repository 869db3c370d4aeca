#pragma once
// Frames the scene on tall phones and tablets like on the reference phone: sits on a camera and,
// when it wakes, moves the camera and sets its field of view from the configuration of the
// device's aspect class.
//
// The class comes from the exact screen size (height x width): 1920 x 1080 Default; 2436 x 1125,
// 1792 x 828 and 2688 x 1242 IphoneXXsXrXsMax; 2048 x 1536, 2732 x 2048 and 2234 x 1668 AllIpads;
// any other size Default. A class without a configuration uses Default's. The list must hold a
// Default entry: without one (and without the class's own) the camera is left as it is and an
// error is logged; so is a fixer on an object without a camera. A second entry for a class is
// ignored.
//
// Editor-set: SetDeviceScreenConfigures (scene builder code, before the object wakes, i.e. inside
// the scene's wake batch). The game's scene cameras get theirs from FitToScreens
// (core/screen/CameraFraming.h).

#include <map>
#include <optional>
#include <vector>

#include "core/screen/DeviceScreenConfigures.h"
#include "core/screen/ScreenShapeClasses.h"
#include "core/screen/Resolution.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class ScreenRatioFixer final : public engine::Component {
public:
    ScreenRatioFixer();

    void ApplyConfigure(IphoneAspectRatios devices);

    // The aspect class of a screen of `height` x `width` pixels.
    IphoneAspectRatios ClassOf(int height, int width) const;

    void SetDeviceScreenConfigures(std::vector<DeviceScreenConfigures> configures) {
        _deviceScreenConfigures = std::move(configures);
    }
    const std::vector<DeviceScreenConfigures>& GetDeviceScreenConfigures() const {
        return _deviceScreenConfigures;
    }

protected:
    void Awake() override;

private:
    std::optional<DeviceScreenConfigures> ConfigurationOf(IphoneAspectRatios devices) const;

    engine::Ref<engine::Camera> _camera;
    std::vector<DeviceScreenConfigures> _deviceScreenConfigures;
    std::map<Resolution, IphoneAspectRatios> _deviceToRatioMap;
    std::map<IphoneAspectRatios, DeviceScreenConfigures> _ratioToConfiguresMap;
};

}  // namespace game
