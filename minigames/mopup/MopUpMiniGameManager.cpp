/*
 * Starts the mop just before the level begins; on the finish it stops the mop, pays the score and
 * ends the level after a delay.
 */
#include "minigames/mopup/MopUpMiniGameManager.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game::mopup {

void MopUpMiniGameManager::OnJustBeforeMiniGameActivated(int) {
    MopMover* mop = _mopMover.Get();
    MopUpInput* input = _inputManager.Get();
    if (!mop || !input) {
        engine::log::Error("MopUpMiniGameManager: no {}; the mop does not move", !mop ? "mop" : "input");
        return;
    }
    mop->Initialize(*input, _camera);
}

void MopUpMiniGameManager::FinishGame() {
    if (_gameFinished) return;
    _gameFinished = true;
    // Disposing the mop at once keeps it from taking touches during the 1.25 s before the level
    // ends.
    if (MopMover* mop = _mopMover.Get()) mop->Dispose();
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
    engine::Tween::DelayedCall(gameObject(), kFinishDelaySeconds,
                               [this] { FinishMiniGame(true, std::nullopt); });
}

void MopUpMiniGameManager::Score() {
    GainScore(kFinishScore, FeedbackType::SmallFeedback);
}

}  // namespace game::mopup
