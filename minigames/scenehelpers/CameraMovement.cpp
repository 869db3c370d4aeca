/*
 * Zooms an orthographic camera by tweening from its present size to one derived from the screen's
 * aspect and a tile count. Awake must have cached the camera before ChangeSize is called.
 */
#include "minigames/scenehelpers/CameraMovement.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"

namespace game::scenehelpers {

void CameraMovement::Awake() {
    _camera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
}

float CameraMovement::TargetSize(float openedTileCount) {
    // Without the casts, 1080 / 1920 would be integer 0. As floats it is 0.5625, so 5 tiles give 7
    // + 8 x 0.5625 = 11.5.
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    return engine::Mathf::Lerp(kMinSize, kMaxSize, aspect * openedTileCount / 5.0f);
}

void CameraMovement::ChangeSize(float openedTileCount) {
    const engine::Camera* camera = _camera.Get();
    if (!camera) {
        engine::log::Error("CameraMovement on '{}' has no camera to zoom", gameObject().Name());
        return;
    }
    engine::Tween::Value(gameObject(), camera->OrthographicSize(), TargetSize(openedTileCount), kSeconds,
                         [this](float value, float ratio) { updateValueExampleCallback(value, ratio); });
}

void CameraMovement::updateValueExampleCallback(float value, float) {
    // Looked up again on each update, so an emptied reference just skips the write.
    if (engine::Camera* camera = _camera.Get()) camera->SetOrthographicSize(value);
}

}  // namespace game::scenehelpers
