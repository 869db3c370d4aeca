/*
 * Counts the net's catches and turns the last one needed into a timed ending. The catch event
 * drives OnGarbageCollected, which calls FinishGame, and from there two independent delays run
 * side by side.
 */
#include "minigames/poolcleaning/PoolCleaningMinigameManager.h"

#include "core/haptics/VibrationManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game::poolcleaning {

void PoolCleaningMinigameManager::OnJustBeforeMiniGameActivated(int) {
    Instance = engine::Ref<PoolCleaningMinigameManager>(*this);
    if (CollectorMagnet* magnet = _collectorMagnet.Get())
        magnet->GarbageCollected.Subscribe(*this, [this] { OnGarbageCollected(); });
    else
        engine::log::Error("PoolCleaningMinigameManager: no net trigger; nothing can be caught");
    if (_itemCount < kFinishCatch)
        engine::log::Error("PoolCleaningMinigameManager: the pool holds {} items; the game ends at catch {}",
                           _itemCount, kFinishCatch);
}

void PoolCleaningMinigameManager::OnJustAfterMiniGameActivated() {
    VibrationManager::StopAllHaptics();
}

void PoolCleaningMinigameManager::OnGarbageCollected() {
    const int before = GarbageCollected++;
    // Compares the count before the increment with equality: the 39th catch sees 38 and passes,
    // the 40th sees 39 and doesn't. FinishGame keeps no flag of its own, so this test is what
    // stops later catches from scheduling it again.
    if (before == kFinishCatch - 1) FinishGame();
}

void PoolCleaningMinigameManager::FinishGame() {
    // The net, the pose and the effect are looked up when the delay ends, and a missing one is
    // skipped while the score is still given. Steering stops before the tweens start, so the two
    // don't compete for the net's transform. The move ends at 1.3 s, 0.3 s before the game
    // finishes.
    engine::Tween::DelayedCall(gameObject(), kPoseDelaySeconds, [this] {
        if (CollectorLeanController* net = _collector.Get()) {
            net->Dispose();
            net->SetEnabled(false);
            if (const engine::Transform* pose = _finishTransform.Get()) {
                engine::Tween::Move(net->transform(), pose->Position(), kPoseSeconds);
                engine::Tween::Rotate(net->transform(), pose->EulerAngles(), kPoseSeconds);
            }
        }
        if (engine::GameObject* effect = _cleanParticle.Get()) effect->SetActive(true);
        GainScore(kFinishScore, FeedbackType::SmallFeedback);
    });
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds,
                               [this] { FinishMiniGame(true, std::nullopt); });
}

void PoolCleaningMinigameManager::Score() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::poolcleaning
