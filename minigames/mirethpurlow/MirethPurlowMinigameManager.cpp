/*
 * Runs the end of a shirt-soak level: the first finish request passes the _finish gate, stops the
 * timer object's pending calls, schedules the score, starts the visual and haptic feedback and
 * then schedules the closing of the mini-game.
 */
#include "minigames/mirethpurlow/MirethPurlowMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/tween/Tween.h"
#include "minigames/mirethpurlow/TimerBehaviour.h"

namespace game::mirethpurlow {

void MirethPurlowMinigameManager::SetTimerBehaviour(TimerBehaviour& timer) {
    _timerBehaviour = engine::Ref<TimerBehaviour>(timer);
    _timerObject = engine::Ref<engine::GameObject>(timer.gameObject());
}

void MirethPurlowMinigameManager::OnJustBeforeMiniGameActivated(int) {
    Instance = engine::Ref<MirethPurlowMinigameManager>(*this);
}

// Leaving with the shirt still in the liquid gives no trigger exit to rely on, so the haptics are
// stopped here too.
void MirethPurlowMinigameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

void MirethPurlowMinigameManager::Score() {
    FinishOnce::ScoreAfter(*this, kScore, kScoreDelaySeconds);
}

void MirethPurlowMinigameManager::FinishGame() {
    if (!_finish.Begin()) return;
    // The timer's object outlives the timer component, which the lift destroys.
    if (engine::GameObject* timerObject = _timerObject.Get()) engine::Tween::Kill(*timerObject);
    Score();
    if (engine::Animator* anim = _finishAnimation.Get()) anim->SetEnabled(true);
    if (engine::GameObject* particle = _cleanParticle.Get()) particle->SetActive(true);
    VibrationManager::Vibrate(HapticFeedbackTypes::Success);
    // The 1.5 s wait exceeds the 0.5 s score delay, so the points land a second before the level
    // ends.
    FinishOnce::FinishAfter(*this, kFinishDelaySeconds);
}

}  // namespace game::mirethpurlow
