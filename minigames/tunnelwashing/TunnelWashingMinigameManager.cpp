/*
 * Plays out the end of a ride, the score first and then the haptic and the win, behind a once-only
 * gate.
 */
#include "minigames/tunnelwashing/TunnelWashingMinigameManager.h"

#include <optional>

#include "core/haptics/VibrationManager.h"
#include "engine/tween/Tween.h"

namespace game::tunnelwashing {

void TunnelWashingMinigameManager::Score() {
    FinishOnce::ScoreAfter(*this, kScore, 0.5f);
}

void TunnelWashingMinigameManager::FinishGame() {
    // The gate comes before both delays, so a repeated event can't queue a second score or finish.
    if (!_finish.Begin()) return;
    Score();
    engine::Tween::DelayedCall(gameObject(), 1.0f, [this] {
        VibrationManager::Vibrate(HapticFeedbackTypes::Success);
        FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game::tunnelwashing
