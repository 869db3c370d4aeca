/*
 * Schedules the score and the finish as separate delayed calls on the manager's object. Neither
 * checks Begun(), so the caller has to pass Begin() first. Each delay counts from its own call:
 * 0.5 and 1.0 requested together fire half a second apart.
 */
#include "minigames/shared/finish/FinishOnce.h"

#include <optional>

#include "core/minigame/MiniGameManager.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

void FinishOnce::ScoreAfter(MiniGameManager& manager, int score, float seconds, FeedbackType feedback) {
    engine::Tween::DelayedCall(manager.gameObject(), seconds,
                               [m = engine::Ref<MiniGameManager>(manager), score, feedback] {
                                   if (MiniGameManager* live = m.Get()) live->GainScore(score, feedback);
                               });
}

void FinishOnce::FinishAfter(MiniGameManager& manager, float seconds) {
    engine::Tween::DelayedCall(manager.gameObject(), seconds, [m = engine::Ref<MiniGameManager>(manager)] {
        if (MiniGameManager* live = m.Get()) live->FinishMiniGame(true, std::nullopt);
    });
}

}  // namespace game
