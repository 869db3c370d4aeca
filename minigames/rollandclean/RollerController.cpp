/*
 * Passes the joystick, cylinder and spin factor to the surface walker and switches it through its
 * Enabled flag. Without a walker Init logs an error and the two switches do nothing.
 */
#include "minigames/rollandclean/RollerController.h"

#include "engine/log/Log.h"
#include "minigames/rollandclean/surfacewalker/PlayerMovement.h"

namespace game::rollandclean {

void RollerController::Init(engine::Ref<engine::Joystick> joystick) {
    if (auto* movement = _playerMovement.Get())
        movement->Init(std::move(joystick), _cylinderTransform, _rotateMultiplier);
    else
        engine::log::Error("RollerController: no surface walker; the roller cannot move");
}

void RollerController::Control_Activate() {
    if (auto* movement = _playerMovement.Get()) movement->Enabled = true;
}

void RollerController::Control_DeActivate() {
    if (auto* movement = _playerMovement.Get()) movement->Enabled = false;
}

}  // namespace game::rollandclean
