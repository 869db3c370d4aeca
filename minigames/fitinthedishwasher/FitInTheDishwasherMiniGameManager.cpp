/*
 * Links the mini-game's activation to its controller, which owns the camera and the play.
 */
#include "minigames/fitinthedishwasher/FitInTheDishwasherMiniGameManager.h"

#include "engine/log/Log.h"

namespace game::fitinthedishwasher {

engine::Ref<engine::Camera> FitInTheDishwasherMiniGameManager::MiniGameCamera() const {
    const FitInTheDishwasherController* controller = _controller.Get();
    return controller ? controller->miniGameCamera : engine::Ref<engine::Camera>();
}

void FitInTheDishwasherMiniGameManager::OnJustAfterMiniGameActivated() {
    FitInTheDishwasherController* controller = _controller.Get();
    if (!controller) {
        engine::log::Error("FitInTheDishwasherMiniGameManager: no controller; nothing to play");
        return;
    }
    // The index is passed on as received; the controller wraps it to the number of levels, so it
    // may exceed the level count.
    controller->Init(_levelIndex);
}

}  // namespace game::fitinthedishwasher
