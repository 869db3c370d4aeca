/*
 * Watches the count of clean texels and reports the finish to the manager.
 */
#include "minigames/deepcleaning/VacuumController.h"

#include "minigames/deepcleaning/DeepCleaningMinigameManager.h"

namespace game::deepcleaning {

int VacuumController::CleanCount() const {
    const engine::ColorCounter* counter = _colorCounter.Get();
    return counter ? counter->SolidCount(Color) : 0;
}

// Passing on comes before checking, so a request raised now waits a frame. The comparison is
// strict: at a threshold of 60000, the 60001st texel finishes.
void VacuumController::BeforeFollow() {
    if (_isGameFinished) {
        if (DeepCleaningMinigameManager* manager = DeepCleaningMinigameManager::Instance.Get())
            manager->FinishGame();
        _isGameFinished = false;
    }
    if (!_isVacuumFinished && CleanCount() > kCleanThreshold) {
        _isVacuumFinished = true;
        _isGameFinished = true;
    }
}

}  // namespace game::deepcleaning
