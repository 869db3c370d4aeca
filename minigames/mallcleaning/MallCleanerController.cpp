/*
 * Feeds the relay's touches to the lean mover and, each physics step, compares the floor's clean
 * texel count with the finish threshold before driving.
 */
#include "minigames/mallcleaning/MallCleanerController.h"

#include "engine/log/Log.h"
#include "minigames/mallcleaning/MallCleaningMinigameManager.h"

namespace game::mallcleaning {

void MallCleanerController::OnInitialize() {
    if (!ChangeCounter)
        engine::log::Error("MallCleanerController: no colour counter; the floor can never count as clean");
    MallCleanerInputManager* input = _inputManager.Get();
    if (!input) {
        engine::log::Error("MallCleanerController: no relay input; the machine does not move");
        return;
    }
    Subscribe(*input);
}

void MallCleanerController::FixedUpdate() {
    const engine::ColorCounter* counter = ChangeCounter.Get();
    // The comparison is strict: 261500 does not finish, 261501 does.
    if (counter && counter->SolidCount(0) > kFinishSolidCount && !_gameFinished) {
        Dispose();
        if (MallCleaningMinigameManager* manager = MallCleaningMinigameManager::Instance.Get())
            manager->FinishGame();
        else
            engine::log::Error("MallCleanerController: the floor is clean but no mall mini-game runs");
        // Set even when no manager was found, so the error is logged once and not at every later
        // step.
        _gameFinished = true;
    }
    PointerLeanMover::FixedUpdate();
}

}  // namespace game::mallcleaning
