/*
 * Connects the shared foam-and-rinse stages to this variant's hose, tyre and manager. The
 * overrides pass tool changes, the score and the finish on to them, and each reference is checked
 * on its own, so a missing piece skips just its own step.
 */
#include "minigames/tyrecleaning/TierCleaningGamePlay.h"

#include "engine/log/Log.h"
#include "minigames/shared/finish/FinishOnce.h"
#include "minigames/tyrecleaning/TierCleaningMiniGameManager.h"

namespace game::tyrecleaning {

void TierCleaningGamePlay::InitializeGamePlay(TierCleaningInputManager& inputManager) {
    // Runs before the hose check, so the stages have begun even when the missing holder is logged.
    Begin();
    if (TierCleaningHoseController* hose = _hose.Get())
        hose->InitializeHose(inputManager);
    else
        engine::log::Error("TierCleaningGamePlay on '{}': no hose holder; nothing can be steered", gameObject().Name());
}

void TierCleaningGamePlay::SwitchTool(int stageIndex) {
    if (TierCleaningHoseController* hose = _hose.Get()) hose->SetHoseType(stageIndex);
}

void TierCleaningGamePlay::GainFinishScore() {
    if (TierCleaningMiniGameManager* manager = TierCleaningMiniGameManager::Instance.Get())
        manager->GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

void TierCleaningGamePlay::FinishGamePlay() {
    if (engine::Animator* anim = _levelCompleteObjectAnim.Get()) anim->SetTrigger("Finish");
    if (engine::GameObject* dirty = _dirtyTyre.Get()) dirty->SetActive(false);
    if (engine::GameObject* particle = _finishCleanParticle.Get()) particle->SetActive(true);
    if (TierCleaningHoseController* hose = _hose.Get()) hose->FinishHoseActivity();
    // Starts alongside the hose's return home, and both take 0.75 s, so the game ends as the hose
    // arrives.
    if (TierCleaningMiniGameManager* manager = TierCleaningMiniGameManager::Instance.Get())
        FinishOnce::FinishAfter(*manager, kFinishDelaySeconds);
}

}  // namespace game::tyrecleaning
