/*
 * Runs the fixed activation, deactivation and finish sequences around the hooks of a derived micro
 * game.
 */
#include "core/microgame/MicroGameManager.h"

#include "engine/core/GameObject.h"

namespace game {

void MicroGameManager::ActivateMicroGame() {
    OnJustBeforeMicroGameActivated();
    gameObject().SetActive(true);
    OnJustAfterMicroGameActivated();
    Started.Raise();
}

void MicroGameManager::DeActivateMicroGame() {
    OnJustBeforeMicroGameDeActivated();
    gameObject().SetActive(false);
    OnJustAfterMicroGameDeActivated();
}

void MicroGameManager::FinishMicroGame() {
    if (_isFinished) return;
    // Set before the raise, so a Finished handler that calls this method again returns at the
    // check above.
    _isFinished = true;
    Finished.Raise();
}

}  // namespace game
