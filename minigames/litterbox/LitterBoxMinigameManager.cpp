/*
 * Ties the clump count to the end of the run. Activation publishes the running manager and listens
 * to the disposal box. That box's event leads to FinishGame, which stops the scoop, pays the score
 * and books the delayed finish.
 */
#include "minigames/litterbox/LitterBoxMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "minigames/litterbox/LitterSandBox.h"
#include "minigames/litterbox/PoopScoopController.h"

namespace game::litterbox {

void LitterBoxMinigameManager::OnJustBeforeMiniGameActivated(int) {
    // LitterSandBox reads the clump total through Instance; with it unset, the count could end
    // nothing.
    Instance = engine::Ref<LitterBoxMinigameManager>(*this);
    if (LitterSandBox* box = SandBox.Get())
        box->CleaningFinished.Subscribe(*this, [this] { FinishGame(); });
    else
        engine::log::Error("LitterBoxMinigameManager: no disposal box; the clumps cannot be counted");
    if (Sands.empty()) engine::log::Error("LitterBoxMinigameManager: no clumps; the level never ends");
}

void LitterBoxMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // Also covers a run left early, before FinishGame has disposed the scoop.
    VibrationManager::StopAllHaptics();
}

void LitterBoxMinigameManager::FinishGame() {
    if (!_finish.Begin()) return;
    if (PoopScoopController* scoop = Controller.Get()) scoop->Dispose();
    if (engine::GameObject* particle = CleanParticle.Get()) particle->SetActive(true);
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    FinishOnce::FinishAfter(*this, kFinishDelaySeconds);
}

void LitterBoxMinigameManager::Score() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::litterbox
