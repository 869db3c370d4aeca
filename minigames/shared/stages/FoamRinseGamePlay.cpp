/*
 * Runs the stages as a small state machine polled from Update. Begin resets the state and enters
 * stage 0; Update compares the counters with the limits; EndStage closes the gate
 * _stageInitialized and schedules SetNewStage, which opens it again or finishes the game play.
 * Counters are read through CountOf, where -1 stands for a missing one.
 */
#include "minigames/shared/stages/FoamRinseGamePlay.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"

namespace game {

void FoamRinseStageBehaviour::InitializeStage(FoamRinseGamePlay& gamePlay) {
    _gamePlay = engine::Ref<FoamRinseGamePlay>(gamePlay);
}

void FoamRinseStageBehaviour::FinishCurrentStage() {
    if (FoamRinseGamePlay* gamePlay = _gamePlay.Get()) gamePlay->SetNewStage();
}

// The -1 keeps a missing counter apart from a real count of 0. Only the upper bound is checked, so
// the index must not be negative.
int FoamRinseGamePlay::CountOf(int counter) const {
    if (counter >= static_cast<int>(_counters.size())) return -1;
    const engine::ChangeCounter* c = _counters[static_cast<std::size_t>(counter)].Get();
    return c ? c->Count() : -1;
}

int FoamRinseGamePlay::FoamMeasureValue() const {
    return _measure == FoamMeasure::SummedChanges ? _summedChanges : CountOf(0);
}

void FoamRinseGamePlay::Begin() {
    if (_counters.size() < 2 || !_counters[0] || !_counters[1])
        engine::log::Error("FoamRinseGamePlay on '{}': needs two change counters; a missing one never ends its stage",
                           gameObject().Name());
    _currentStageIndex = -1;
    _rinseArmed = false;
    _armWarned = false;
    SetNewStage();
    // A missing counter's -1 becomes 0 here. The sum starts from the present count, not from 0: a
    // counter that begins at 500, rises to 800 and falls back gives 500 + 300 + 300 = 1100.
    _lastFoamingCount = _summedChanges = std::max(CountOf(0), 0);
}

void FoamRinseGamePlay::SetCurrentStage(FoamRinseStageBehaviour& stage) {
    for (const auto& s : _stages)
        if (FoamRinseStageBehaviour* other = s.Get()) other->gameObject().SetActive(false);
    stage.gameObject().SetActive(true);
    stage.InitializeStage(*this);
    _currentStage = engine::Ref<FoamRinseStageBehaviour>(stage);
}

void FoamRinseGamePlay::SetNewStage() {
    // The size is cast to int before the subtraction, so an empty list gives -1 and finishes at
    // once; in unsigned arithmetic 0 - 1 would wrap to a huge value.
    if (_currentStageIndex >= static_cast<int>(_stages.size()) - 1) {
        _stageInitialized = false;
        FinishGamePlay();
        return;
    }
    ++_currentStageIndex;
    if (FoamRinseStageBehaviour* stage = _stages[static_cast<std::size_t>(_currentStageIndex)].Get())
        SetCurrentStage(*stage);
    SwitchTool(_currentStageIndex);
    _stageInitialized = true;
    if (_currentStageIndex == 1 && CountOf(1) >= 0 && CountOf(1) <= kArmCount && !_armWarned) {
        _armWarned = true;
        engine::log::Warn("FoamRinseGamePlay on '{}': rinse counter starts at {} (at most {}); it must rise above "
                          "{} before the stage can end",
                          gameObject().Name(), CountOf(1), kArmCount, kArmCount);
    }
}

void FoamRinseGamePlay::EndStage(bool pay) {
    // Closed before the wait starts, otherwise Update would schedule another call in each frame of
    // the two seconds.
    _stageInitialized = false;
    engine::Tween::DelayedCall(gameObject(), kStageWaitSeconds, [this, pay] {
        // Paid before SetNewStage, which may finish the game play.
        if (pay) GainFinishScore();
        SetNewStage();
    });
}

void FoamRinseGamePlay::Update() {
    if (!_stageInitialized) return;
    // Arming is a latch: it stays set while the count falls back through kArmCount. Without it, a
    // rinse counter still near 0 when the stage begins would already be below the limit and end
    // the stage at once.
    if (_currentStageIndex == 1 && !_rinseArmed && CountOf(1) > kArmCount) _rinseArmed = true;
    if (_currentStageIndex == 0) {
        const int count = CountOf(0);
        if (count < 0) return;
        if (_measure == FoamMeasure::SummedChanges) {
            // Rises and falls both add to the sum, so it never shrinks.
            _summedChanges += std::abs(count - _lastFoamingCount);
            _lastFoamingCount = count;
        }
        if (FoamMeasureValue() > FoamingCompleteValue) EndStage(false);
    } else if (_currentStageIndex == 1 && _rinseArmed) {
        if (CountOf(1) < WateringCompleteValue) EndStage(true);
    }
}

}  // namespace game
