/*
 * Runs the mini-game between its activation hooks: the first publishes the instance and prepares
 * the picker, the second starts the machine, and the machine later reaches FinishGame through that
 * instance.
 */
#include "minigames/mallcleaning/MallCleaningMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/mallcleaning/MallCleanerController.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::mallcleaning {

void MallCleaningMinigameManager::OnJustBeforeMiniGameActivated(int) {
    Instance = engine::Ref<MallCleaningMinigameManager>(*this);
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("MallCleaningMinigameManager: no tool picker; the strip is not offered");
}

void MallCleaningMinigameManager::OnJustAfterMiniGameActivated() {
    if (MallCleanerController* machine = _mallCleanerController.Get())
        machine->OnInitialize();
    else
        engine::log::Error("MallCleaningMinigameManager: no cleaning machine; nothing to play");
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void MallCleaningMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void MallCleaningMinigameManager::FinishGame() {
    if (_gameFinished) return;
    // Set before the score is paid, so a call that comes back in while paying it stops at the
    // check above.
    _gameFinished = true;
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    if (engine::Animator* animator = _finishAnimation.Get()) animator->SetEnabled(true);
    // The 1.25 s wait outlasts the 1 s finish clip, so the ring has closed before the mini-game
    // ends.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds,
                               [this] { FinishMiniGame(true, std::nullopt); });
}

// Has no once-per-run check: two calls pay 240, and neither starts the animation nor ends the run.
void MallCleaningMinigameManager::Score() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::mallcleaning
