/*
 * Forwards the framework's camera, canvas and activation hooks to the controller and the tool
 * picker. With a reference unset, the getters return an empty Ref, activation logs an error and
 * deactivation skips its call.
 */
#include "minigames/rollandclean/RollAndCleanMiniGameManager.h"

#include "engine/log/Log.h"
#include "minigames/rollandclean/RollAndCleanController.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::rollandclean {

engine::Ref<engine::Camera> RollAndCleanMiniGameManager::MiniGameCamera() const {
    return controller ? controller->Camera : engine::Ref<engine::Camera>{};
}

engine::Ref<engine::Canvas> RollAndCleanMiniGameManager::MiniGameCanvas() const {
    return controller ? controller->Canvas : engine::Ref<engine::Canvas>{};
}

// _levelIndex is stored by the before-activation hook, which has to run first; otherwise Init gets
// the initial 0.
void RollAndCleanMiniGameManager::OnJustAfterMiniGameActivated() {
    if (RollAndCleanController* run = controller.Get())
        run->Init(_levelIndex);
    else
        engine::log::Error("RollAndCleanMiniGameManager: no controller; nothing to play");
}

void RollAndCleanMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    if (game::ToolSetHandler* toolSet = _toolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

}  // namespace game::rollandclean
