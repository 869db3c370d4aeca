#pragma once
// One level variant of the phone (a template the manager instantiates): two stages played one
// after the other, each with its own stick.
//
// - InitializeGamePlay(): the stage index is 0 and SetNewStage(false).
// - SetNewStage(isLateFinish), by the stage index before the call (which then grows by one in
//   every case):
//     0: 0.5 s later StartStage(0);
//     1: FinishStage(0), and 1 s later StartStage(1);
//     2: FinishStage(1); with a game-play animator its "Exit" is triggered 0.5 s later; the
//        manager finishes 1.75 s later with isLateFinish, else 1.25 s later;
//     3 or more: nothing.
// - StartStage(i): stage i's object is shown and the stage initialised with this game play.
// - FinishStage(i): stage i's FinishStage(i).
//
// The delayed calls are bound to this object. A stage index without a stage is logged and skipped.
//
// Editor-set: SetStages, SetGamePlayAnimator (optional).

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::phonecleaning {

class CP_StageBehaviour;

class CP_Gameplay final : public engine::Component {
public:
    static constexpr float kFirstStageDelay = 0.5f;
    static constexpr float kNextStageDelay = 1.0f;
    static constexpr float kExitDelay = 0.5f;
    static constexpr float kFinishDelay = 1.25f;
    static constexpr float kLateFinishDelay = 1.75f;

    void SetStages(std::vector<engine::Ref<CP_StageBehaviour>> stages) { _stages = std::move(stages); }
    void SetGamePlayAnimator(engine::Animator& animator) { _gamePlayAnimator = engine::Ref<engine::Animator>(animator); }

    void InitializeGamePlay();
    void SetNewStage(bool isLateFinish);
    void StartStage(int index);
    void FinishStage(int index);

    int CurrentStageIndex() const { return _currentStageIndex; }
    const std::vector<engine::Ref<CP_StageBehaviour>>& Stages() const { return _stages; }
    const engine::Ref<engine::Animator>& GamePlayAnimator() const { return _gamePlayAnimator; }

private:
    CP_StageBehaviour* Stage(int index) const;

    std::vector<engine::Ref<CP_StageBehaviour>> _stages;
    engine::Ref<engine::Animator> _gamePlayAnimator;
    int _currentStageIndex = 0;
};

}  // namespace game::phonecleaning
