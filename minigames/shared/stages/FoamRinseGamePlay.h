#pragma once
// The two-stage scheme of the foam-and-rinse mini-games (the tyre: foam it, then rinse it; the
// glass: spray it, then wipe it): an ordered list of stage objects, one steered tool per stage, and
// two change counters of the painting kit, [0] watched in stage 0 (it rises as the first tool
// paints) and [1] in stage 1 (it falls as the second tool cleans).
//
// Per frame, only while a stage is initialised (never during a wait, never after the finish):
//   stage 1, not armed yet: armed once counter 1 counts more than kArmCount (1000);
//   stage 0: done when the foam measure is above FoamingCompleteValue (strictly). The measure is
//     counter 0's count (FoamMeasure::Count, the tyre) or the sum of |count - last frame's count|
//     since the start (FoamMeasure::SummedChanges, the glass: a count that goes up by 300 and back
//     adds 600). Then the stage is uninitialised and SetNewStage() runs 2 s later;
//   stage 1, armed: done when counter 1 counts less than WateringCompleteValue (also in the frame
//     it armed). Then the stage is uninitialised and 2 s later GainFinishScore() pays 200
//     (SmallFeedback) and SetNewStage() runs, which finishes the game play when stage 1 is last;
//   a stage with a higher index has no test: only its FinishCurrentStage() moves on.
//   A counter that never exceeds 1000 in stage 1 keeps the level from ending: a template with
//   such a counter is a data fault, logged once when stage 1 begins with a count at or below it.
//
// SetNewStage(): at the last stage, FinishGamePlay(); otherwise the next stage becomes current
// (every stage object is hidden and that one shown and initialised), its tool is switched in
// (SwitchTool) and the tests run again.
//
// Subclasses (the tyre's and the glass's game play) give the tool switch, the finish and the
// manager that is paid, and call Begin() from their InitializeGamePlay. The 2-s waits are delayed
// calls bound to this object.
//
// Editor-set: SetStages, SetCounters (at least two), FoamingCompleteValue, WateringCompleteValue.
// Missing counters are logged and their tests never pass.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/paint/ChangeCounter.h"
#include "minigames/shared/stages/FoamRinseStageBehaviour.h"

namespace game {

class FoamRinseGamePlay : public engine::Component {
public:
    enum class FoamMeasure { Count, SummedChanges };

    static constexpr int kArmCount = 1000;
    static constexpr float kStageWaitSeconds = 2.0f;
    static constexpr int kFinishScore = 200;

    int FoamingCompleteValue = 0;
    int WateringCompleteValue = 0;

    void SetStages(std::vector<engine::Ref<FoamRinseStageBehaviour>> stages) { _stages = std::move(stages); }
    void SetCounters(std::vector<engine::Ref<engine::ChangeCounter>> counters) { _counters = std::move(counters); }
    const std::vector<engine::Ref<FoamRinseStageBehaviour>>& Stages() const { return _stages; }
    const std::vector<engine::Ref<engine::ChangeCounter>>& Counters() const { return _counters; }

    void SetNewStage();
    const engine::Ref<FoamRinseStageBehaviour>& CurrentStage() const { return _currentStage; }
    void SetCurrentStage(FoamRinseStageBehaviour& stage);
    int CurrentStageIndex() const { return _currentStageIndex; }
    bool StageInitialized() const { return _stageInitialized; }
    bool RinseArmed() const { return _rinseArmed; }
    // The stage-0 measure (the summed changes, or counter 0's count).
    int FoamMeasureValue() const;

    virtual void FinishGamePlay() = 0;

protected:
    explicit FoamRinseGamePlay(FoamMeasure measure) : _measure(measure) {}

    // Starts stage 0 and clears the stage-1 arming and the summed measure.
    void Begin();
    virtual void SwitchTool(int stageIndex) = 0;
    // Pays kFinishScore (SmallFeedback) to the running mini-game's manager.
    virtual void GainFinishScore() = 0;

    void Update() override;

private:
    int CountOf(int counter) const;
    void EndStage(bool pay);

    FoamMeasure _measure;
    std::vector<engine::Ref<FoamRinseStageBehaviour>> _stages;
    std::vector<engine::Ref<engine::ChangeCounter>> _counters;
    engine::Ref<FoamRinseStageBehaviour> _currentStage;
    int _currentStageIndex = -1;
    bool _stageInitialized = false;
    bool _rinseArmed = false;
    bool _armWarned = false;
    int _summedChanges = 0;
    int _lastFoamingCount = 0;
};

}  // namespace game
