/*
 * Picks a camera framing from the screen's pixel size in two lookups: exact size to aspect class,
 * then class to configuration. The size table is fixed at construction, while the second map is
 * rebuilt from the editor-set list on waking. Waking also finds the camera, so ApplyConfigure
 * relies on Awake having run; called again later, it reframes for whichever class it is given.
 */
#include "core/screen/ScreenRatioFixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace game {

ScreenRatioFixer::ScreenRatioFixer()
    : _deviceToRatioMap{
          {{1920, 1080}, IphoneAspectRatios::Default},
          {{2436, 1125}, IphoneAspectRatios::IphoneXXsXrXsMax},
          {{1792, 828}, IphoneAspectRatios::IphoneXXsXrXsMax},
          {{2688, 1242}, IphoneAspectRatios::IphoneXXsXrXsMax},
          {{2048, 1536}, IphoneAspectRatios::AllIpads},
          {{2732, 2048}, IphoneAspectRatios::AllIpads},
          {{2234, 1668}, IphoneAspectRatios::AllIpads},
      } {}

void ScreenRatioFixer::Awake() {
    _camera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    _ratioToConfiguresMap.clear();
    // The map is emptied first because try_emplace does not replace: entries left from an earlier
    // fill would win over the current list.
    for (const DeviceScreenConfigures& configure : _deviceScreenConfigures)
        _ratioToConfiguresMap.try_emplace(configure.Devices, configure);
    ApplyConfigure(ClassOf(engine::Screen::Height(), engine::Screen::Width()));
}

IphoneAspectRatios ScreenRatioFixer::ClassOf(int height, int width) const {
    // The match is exact and height comes first: 2048 high by 1536 wide gives AllIpads, one pixel
    // off gives Default.
    const auto it = _deviceToRatioMap.find(Resolution{height, width});
    return it != _deviceToRatioMap.end() ? it->second : IphoneAspectRatios::Default;
}

std::optional<DeviceScreenConfigures> ScreenRatioFixer::ConfigurationOf(IphoneAspectRatios devices) const {
    if (auto it = _ratioToConfiguresMap.find(devices); it != _ratioToConfiguresMap.end()) return it->second;
    if (auto it = _ratioToConfiguresMap.find(IphoneAspectRatios::Default); it != _ratioToConfiguresMap.end())
        return it->second;
    return std::nullopt;
}

void ScreenRatioFixer::ApplyConfigure(IphoneAspectRatios devices) {
    engine::Camera* camera = _camera.Get();
    if (!camera) {
        engine::log::Error("ScreenRatioFixer on '{}' has no camera on its object; framing left as it is",
                           gameObject().Name());
        return;
    }
    const std::optional<DeviceScreenConfigures> configure = ConfigurationOf(devices);
    if (!configure) {
        engine::log::Error(
            "ScreenRatioFixer on '{}' has no configuration for class {} and no Default one; "
            "framing left as it is",
            gameObject().Name(), static_cast<int>(devices));
        return;
    }
    // Both early returns come before either setter, so position and field of view change together
    // or not at all.
    camera->transform().SetPosition(configure->CameraPosition);
    camera->SetFieldOfView(configure->FieldOfView);
}

}  // namespace game
