/*
 * Moves the mini-game through its phases: the collector's finished event closes the first tool and
 * opens the second, and a later FinishGame call pays the score and schedules the end. Two latches,
 * _vacuumPhase and _finish, absorb repeated events. Scene references are resolved at each use and
 * skipped when null.
 */
#include "minigames/cheesypuff/CheesePuffMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "minigames/cheesypuff/CheesePuffCollectorController.h"
#include "minigames/cheesypuff/CheesePuffInputs.h"
#include "minigames/cheesypuff/CheeseVacuumController.h"
#include "minigames/shared/suction/CheesePuffCollector.h"

namespace game::cheesypuff {

void CollectorCleanerObjects::Deactivate() const {
    if (CheesePuffCollectorInputManager* input = InputManager.Get()) input->gameObject().SetActive(false);
    // Unlike the input object, the controller's object stays active, so the closing animation can
    // still be seen.
    if (CheesePuffCollectorController* controller = Controller.Get()) {
        controller->Dispose();
        controller->Animate(false);
    }
}

void VacuumCleanerObjects::Activate() const {
    if (CheeseVacuumInputManager* input = InputManager.Get()) input->gameObject().SetActive(true);
    if (CheeseVacuumController* controller = Controller.Get()) {
        // This object starts inactive, so it is switched on before the opening animation is
        // requested.
        controller->gameObject().SetActive(true);
        controller->Animate(true);
    }
}

void CheesePuffMinigameManager::OnJustBeforeMiniGameActivated(int) {
    // The scene's collector reads its total through Instance, which gives 0 while this is null.
    Instance = engine::Ref<CheesePuffMinigameManager>(*this);
    if (CheesePuffCollector* collector = CollectorObjects.Collector.Get())
        collector->CleaningFinished.Subscribe(*this, [this] { FirstCleaningFinished(); });
    else
        engine::log::Error("CheesePuffMinigameManager: no collector; the puffs cannot be collected");
    if (CheesePuffs.empty())
        engine::log::Error("CheesePuffMinigameManager: no cheese puffs; the collector phase never ends");
}

void CheesePuffMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

void CheesePuffMinigameManager::FirstCleaningFinished() {
    if (_vacuumPhase) return;
    // Latched before the tools change, so a repeated event returns above.
    _vacuumPhase = true;
    CollectorObjects.Deactivate();
    VacuumObjects.Activate();
    if (engine::Animator* effect = ParticleAnimator.Get()) effect->SetTrigger("Start");
}

void CheesePuffMinigameManager::FinishGame() {
    if (!_finish.Begin()) return;
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    if (engine::Animator* effect = ParticleAnimator.Get()) effect->SetTrigger("Start");
    if (CheeseVacuumController* vacuum = VacuumObjects.Controller.Get()) {
        vacuum->Dispose();
        vacuum->Animate(false);
    }
    FinishOnce::FinishAfter(*this, kFinishDelaySeconds);
}

void CheesePuffMinigameManager::Score() {
    // Not tied to the finish latch: two calls pay 360.
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::cheesypuff
