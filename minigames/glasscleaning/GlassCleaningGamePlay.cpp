/*
 * Drives a round of glass cleaning by passing start, tool changes and finish on to the instrument
 * holder, and score and completion on to the mini-game manager. Every reference is checked
 * separately, so a missing one skips its own step and the rest still run.
 */
#include "minigames/glasscleaning/GlassCleaningGamePlay.h"

#include "core/haptics/VibrationManager.h"
#include "minigames/glasscleaning/GlassCleaningMiniGameManager.h"
#include "minigames/shared/finish/FinishOnce.h"

namespace game::glasscleaning {

void GlassCleaningGamePlay::InitializeGamePlay() {
    Begin();
    if (GlassCleaningInstrumentController* holder = _instrument.Get()) holder->InitializeInstrument();
}

void GlassCleaningGamePlay::SwitchTool(int stageIndex) {
    if (GlassCleaningInstrumentController* holder = _instrument.Get()) holder->SetInstrumentType(stageIndex);
}

void GlassCleaningGamePlay::GainFinishScore() {
    if (GlassCleaningMiniGameManager* manager = GlassCleaningMiniGameManager::Instance.Get())
        manager->GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

// Pays no points itself; those come from GainFinishScore, which is a separate call. The manager is
// told to finish after a delay, which gives the finish animation time to be seen.
void GlassCleaningGamePlay::FinishGamePlay() {
    if (engine::GameObject* dirty = _dirtyGlass.Get()) dirty->SetActive(false);
    if (GlassCleaningInstrumentController* holder = _instrument.Get()) holder->FinishInstrumentActivity();
    if (engine::Animator* anim = _finishAnimator.Get()) anim->SetTrigger("Finish");
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    if (GlassCleaningMiniGameManager* manager = GlassCleaningMiniGameManager::Instance.Get())
        FinishOnce::FinishAfter(*manager, kFinishDelaySeconds);
}

}  // namespace game::glasscleaning
