#pragma once
// The tyre's hose holder (SteeredToolHolder.h): it carries the hose of the current stage, follows
// the d-pad inside its box (local x and y, depth kept) with a damped approach of 0.075 s, and
// leans the camera with the finger.
//
// - InitializeHose(input): subscribes OnDragged, OnRelease and OnSelected (bound to this
//   component); records home, target and lean; clears ratios and flags.
// - SetHoseType(i): the current hose stops working and leaves; hose i comes in (Activate). For
//   stage 0 it is stopped at once (its stop haptic plays as the level starts); for a later stage a
//   finger still held makes the new hose spray at once.
// - Drag (ignored once finished): the box mapping of the ratio. Press (ignored once finished): the
//   working flag and StartWorking. Release (also after the finish): ratios 0, StopWorking, the
//   flag cleared, the target back home.
// - Every frame unless finished: the damped approach and the lean.
// - FinishHoseActivity(): StopWorking, finished; the holder moves home over 0.75 s and then plays
//   the success haptic; the camera container turns back to its home angles over 0.75 s.
//
// Editor-set: SetHoses (one per stage), the box (_minClampX, _maxClampX, _maxClampY, _minClampY),
// the lean range and the camera container (SteeredToolHolder). A stage without a hose is logged.

#include <vector>

#include "engine/core/Ref.h"
#include "minigames/shared/hose/HoseBehaviourBase.h"
#include "minigames/shared/stages/SteeredToolHolder.h"

namespace game::tyrecleaning {

class TierCleaningInputManager;

class TierCleaningHoseController final : public SteeredToolHolder {
public:
    static constexpr float kSmoothDampTime = 0.075f;
    static constexpr float kFinishSeconds = 0.75f;

    TierCleaningHoseController() : SteeredToolHolder(kSmoothDampTime) {}

    ClampDatas Box;

    void SetHoses(std::vector<engine::Ref<HoseBehaviourBase>> hoses) { _hoses = std::move(hoses); }
    const std::vector<engine::Ref<HoseBehaviourBase>>& Hoses() const { return _hoses; }
    const engine::Ref<HoseBehaviourBase>& CurrentHose() const { return _currentHose; }

    void InitializeHose(TierCleaningInputManager& inputManager);
    void SetHoseType(int stageIndex);
    void FinishHoseActivity();

    void OnObjectDragged(const engine::Vector3& ratio);
    void OnObjectSelected(const engine::Vector3& delta);
    void OnObjectReleased();

protected:
    void Update() override;

private:
    std::vector<engine::Ref<HoseBehaviourBase>> _hoses;
    engine::Ref<HoseBehaviourBase> _currentHose;
    engine::Ref<TierCleaningInputManager> _inputManager;
};

}  // namespace game::tyrecleaning
