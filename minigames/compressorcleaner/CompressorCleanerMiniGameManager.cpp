/*
 * Passes the camera, the canvas and the start of play on to the controller, keeping just the
 * variant index between the two activation hooks.
 */
#include "minigames/compressorcleaner/CompressorCleanerMiniGameManager.h"

#include "engine/log/Log.h"
#include "minigames/compressorcleaner/CompressorCleanerController.h"

namespace game::compressorcleaner {

// While _controller is unset this gives an empty reference instead of failing, so a caller has to
// test the result.
engine::Ref<engine::Camera> CompressorCleanerMiniGameManager::MiniGameCamera() const {
    return _controller ? _controller->MiniGameCamera : engine::Ref<engine::Camera>{};
}

engine::Ref<engine::Canvas> CompressorCleanerMiniGameManager::MiniGameCanvas() const {
    return _controller ? _controller->MiniGameCanvas : engine::Ref<engine::Canvas>{};
}

void CompressorCleanerMiniGameManager::OnJustAfterMiniGameActivated() {
    if (CompressorCleanerController* run = _controller.Get())
        run->Init(_levelIndex);
    else
        engine::log::Error("CompressorCleanerMiniGameManager: no controller; nothing to play");
}

}  // namespace game::compressorcleaner
