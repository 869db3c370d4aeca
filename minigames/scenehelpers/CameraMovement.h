#pragma once
// A camera zoom a scene can bind to its events: ChangeSize(openedTileCount) tweens the
// orthographic size of the camera on this object (taken when the component wakes) from its
// current value to Lerp(7, 15, t) with t = (screen width / screen height) x openedTileCount / 5,
// clamped to [0, 1], over 0.2 s of game time (a value tween on this object; each update writes the
// size into the camera). Without a camera on its object the call is logged and skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game::scenehelpers {

class CameraMovement final : public engine::Component {
public:
    static constexpr float kMinSize = 7.0f;
    static constexpr float kMaxSize = 15.0f;
    static constexpr float kSeconds = 0.2f;

    void ChangeSize(float openedTileCount);

    // The size ChangeSize(openedTileCount) tweens to on the current screen.
    static float TargetSize(float openedTileCount);

protected:
    void Awake() override;

private:
    void updateValueExampleCallback(float value, float ratio);

    engine::Ref<engine::Camera> _camera;
};

}  // namespace game::scenehelpers
