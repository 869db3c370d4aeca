/*
 * Turns the first report of a won run into a score, then an effect and the end of the mini-game on
 * two timers that start together.
 */
#include "minigames/fancleaning/FC_Gameplay.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/fancleaning/FC_FanBehaviour.h"
#include "minigames/fancleaning/FC_MiniGameManager.h"

namespace game::fancleaning {

void FC_Gameplay::InitializeGamePlay() {
    if (engine::GameObject* effect = _cleanParticle.Get()) effect->SetActive(false);
    _isFinished = false;
    if (FC_FanBehaviour* fan = _fan.Get())
        fan->Initialize();
    else
        engine::log::Error("Fan mini-game '{}' has no fan: it cannot be played", gameObject().Name());
}

void FC_Gameplay::FinishGame() {
    if (_isFinished) return;
    // Set before the manager is looked up, so a missing manager is logged once and later calls do
    // not retry.
    _isFinished = true;
    FC_MiniGameManager* manager = FC_MiniGameManager::Instance.Get();
    if (!manager) {
        engine::log::Error("Fan mini-game '{}' finished without a running manager", gameObject().Name());
        return;
    }
    manager->GainScore(kFinishScore, FeedbackType::SmallFeedback);
    engine::Tween::DelayedCall(gameObject(), kCleanParticleDelay, [this] {
        if (engine::GameObject* effect = _cleanParticle.Get()) effect->SetActive(true);
    });
    // Looks the manager up again because the one found above may be gone 1.75 s later; the effect
    // has been on for 0.75 s by then.
    engine::Tween::DelayedCall(gameObject(), kFinishDelay, [] {
        if (FC_MiniGameManager* running = FC_MiniGameManager::Instance.Get())
            running->FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game::fancleaning
