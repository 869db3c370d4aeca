/*
 * Plays a phone level as a sequence of steps: every call of SetNewStage closes the stage that was
 * running, if there was one, and schedules what follows. A full run takes three calls, the first
 * made by InitializeGamePlay. Stages are handed this object when they start, and the last step
 * passes control to the manager, found through its Instance.
 */
#include "minigames/phonecleaning/CP_Gameplay.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "minigames/phonecleaning/CP_MinigameManager.h"
#include "minigames/phonecleaning/CP_StageBehaviour.h"

namespace game::phonecleaning {

void CP_Gameplay::InitializeGamePlay() {
    _currentStageIndex = 0;
    SetNewStage(false);
}

CP_StageBehaviour* CP_Gameplay::Stage(int index) const {
    // The range is checked before the cast, since a negative index would turn into a huge unsigned
    // one.
    CP_StageBehaviour* stage =
        index >= 0 && index < static_cast<int>(_stages.size()) ? _stages[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!stage) engine::log::Error("CP_Gameplay: {} has no stage {}", gameObject().Name(), index);
    return stage;
}

void CP_Gameplay::SetNewStage(bool isLateFinish) {
    // Counts up before any delay has passed, so CurrentStageIndex is already 1 while stage 0 is
    // still waiting for its 0.5 s.
    const int index = _currentStageIndex++;
    const engine::Ref<CP_Gameplay> self(*this);
    switch (index) {
        case 0:
            engine::Tween::DelayedCall(gameObject(), kFirstStageDelay, [self] {
                if (CP_Gameplay* play = self.Get()) play->StartStage(0);
            });
            break;
        case 1:
            FinishStage(0);
            engine::Tween::DelayedCall(gameObject(), kNextStageDelay, [self] {
                if (CP_Gameplay* play = self.Get()) play->StartStage(1);
            });
            break;
        case 2:
            FinishStage(1);
            if (_gamePlayAnimator)
                engine::Tween::DelayedCall(gameObject(), kExitDelay, [self] {
                    if (CP_Gameplay* play = self.Get())
                        if (engine::Animator* animator = play->_gamePlayAnimator.Get()) animator->SetTrigger("Exit");
                });
            // The manager's delay starts now, alongside the exit animation's: a normal finish at
            // 1.25 s leaves 0.75 s after the "Exit" trigger, a late one 1.25 s.
            if (CP_MinigameManager* manager = CP_MinigameManager::Instance.Get())
                manager->Finish(isLateFinish ? kLateFinishDelay : kFinishDelay);
            break;
        default:
            break;
    }
}

void CP_Gameplay::StartStage(int index) {
    CP_StageBehaviour* stage = Stage(index);
    if (!stage) return;
    stage->gameObject().SetActive(true);
    stage->InitializeStage(*this);
}

void CP_Gameplay::FinishStage(int index) {
    if (CP_StageBehaviour* stage = Stage(index)) stage->FinishStage(index);
}

}  // namespace game::phonecleaning
