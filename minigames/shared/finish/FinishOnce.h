#pragma once
// One once-guarded finish for the mini-games whose end can be asked for more than once (an
// animation event on a looping clip, a stage test that passes again, a late timer and a player's
// lift in the same level): only the first request pays and finishes.
//
//   if (!_finish.Begin()) return;                 // a second request does nothing
//   FinishOnce::ScoreAfter(*this, 140, 0.5f);     // GainScore(140, SmallFeedback) 0.5 s later
//   FinishOnce::FinishAfter(*this, 1.0f);         // FinishMiniGame(true, none) 1 s later
//
// The delayed calls are bound to the manager's object, so a mini-game torn down before they fire
// never pays or finishes. A delay of 0 fires at the next tween update.

#include "ui/FeedbackType.h"

namespace game {

class MiniGameManager;

class FinishOnce {
public:
    // True the first time; false on every later call.
    bool Begin() {
        if (_begun) return false;
        _begun = true;
        return true;
    }
    bool Begun() const { return _begun; }
    // For a mini-game object that is activated again (its template stays loaded).
    void Reset() { _begun = false; }

    // GainScore(score, feedback) on `manager` after `seconds`.
    static void ScoreAfter(MiniGameManager& manager, int score, float seconds,
                           FeedbackType feedback = FeedbackType::SmallFeedback);
    // FinishMiniGame(true, none) on `manager` after `seconds`.
    static void FinishAfter(MiniGameManager& manager, float seconds);

private:
    bool _begun = false;
};

}  // namespace game
