/*
 * Runs the mini-game's life cycle: it sets up the tool picker before activation, refreshes it
 * afterwards, and closes it together with the haptics at the end. FinishGame is driven from
 * outside these hooks and schedules the payout and the finish as two separate delayed calls.
 */
#include "minigames/steerwheelclean/SteeringWheelMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/shared/toolset/StoredTool.h"
#include "minigames/shared/toolset/ToolSetHandler.h"

namespace game::steerwheelclean {

void SteeringWheelMinigameManager::OnJustBeforeMiniGameActivated(int) {
    Instance = engine::Ref<SteeringWheelMinigameManager>(*this);
    // The member ToolSetHandler hides the class of the same name, hence the game:: prefix. A
    // missing picker is logged only here; the later hooks skip it silently.
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get())
        toolSet->Initialize(*this);
    else
        engine::log::Error("SteeringWheelMinigameManager: no tool picker; the strip is not offered");
}

void SteeringWheelMinigameManager::HandleRewardedObject() {
    ShowStoredTool(Tools, GameType(), "SteeringWheelMinigameManager");
}

void SteeringWheelMinigameManager::OnJustAfterMiniGameActivated() {
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->CheckItemsStatus();
}

void SteeringWheelMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    if (game::ToolSetHandler* toolSet = ToolSetHandler.Get()) toolSet->OnMiniGameDeActivated();
}

void SteeringWheelMinigameManager::FinishGame() {
    // Once per run: a second call would pay the wheel again.
    if (_finishing) return;
    // Set before anything is scheduled, and not reset in this class, so one instance pays once.
    _finishing = true;
    engine::Tween::DelayedCall(gameObject(), kPayoutDelaySeconds, [this] {
        GainScore(kFinishScore, FeedbackType::SmallFeedback);
        if (engine::GameObject* effect = FinishParticle.Get()) effect->SetActive(true);
        if (engine::Animator* animator = FinishAnimator.Get()) animator->SetEnabled(true);
    });
    // Both delays count from the FinishGame call, not from each other, so this runs one second
    // after the payout. Keep kFinishDelaySeconds the larger, or the game would finish before the
    // score is added.
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds, [this] {
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
        FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game::steerwheelclean
